// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/FigureFile.h"

#include "core/runtime/BasicNumbers.h"
#include "core/runtime/ByteSource.h"
#include "core/runtime/Cp932.h"
#include "core/runtime/RuntimeError.h"
#include "core/runtime/SeqReader.h"

#include <array>

namespace {

// A figure as read from a file, before it replaces the one in use.
struct FileRead {
    std::u16string wire;
    std::array<Vertex, kMaxVertices> vertices{};
    int16_t count = 0;
    bool threeD = false;
};

// Reads the whole file; raises rt::RuntimeError when it does not follow the format.
FileRead ReadFigureFile(rt::SeqReader& file)
{
    FileRead read;
    read.wire = file.LineInput();
    // The loop also ends at kMaxVertices, so further lines of a longer file are left unread and
    // raise no error. A file with only the wire line gives a figure of 0 vertices.
    while (!file.Eof() && read.count < kMaxVertices) {
        file.LineInput(); // the label: the name follows from the position
        Vertex& v = read.vertices[static_cast<size_t>(read.count)];
        // The three reads are separate statements because each takes the next number of the file:
        // their order is the order x, y, z on the line.
        v.x = file.InputSingle();
        v.y = file.InputSingle();
        v.z = file.InputSingle();
        if (v.z != 0)
            read.threeD = true;
        ++read.count;
    }
    return read;
}

void Commit(FigureStore& figure, const FileRead& read)
{
    // Entries from read.count on keep their old values. vertexCount, set below, is what marks them
    // as outside the figure.
    for (int i = 0; i < read.count; ++i)
        figure.vertices[i] = read.vertices[static_cast<size_t>(i)];
    figure.wire = read.wire;
    figure.vertexCount = read.count;
    // The snapshot comes last, when vertices, wire and count all belong to the new figure.
    figure.TakeSnapshot();
}

} // namespace

FigureRead ReadFigure(FigureStore& figure, rt::ByteSource& source, const std::u16string& path)
{
    FileRead read;
    try {
        // The reader is built inside the try, so an rt::RuntimeError raised on opening it becomes
        // a FileError too.
        rt::SeqReader file(source);
        read = ReadFigureFile(file);
    } catch (const rt::RuntimeError& e) {
        return {Outcome::FileError(FileTask::Read, e.number(), path), false};
    }
    // Reached only after a complete read, which is why a failure leaves the figure untouched.
    Commit(figure, read);
    return {Outcome::Done(), read.threeD};
}

std::string FigureFileBytes(const FigureStore& figure)
{
    constexpr std::u16string_view kLineEnd = u"\r\n";
    std::u16string text = figure.wire + std::u16string(kLineEnd);
    for (int k = 0; k < figure.vertexCount; ++k) {
        // The label written from the position k is skipped again on reading, so it carries no
        // data.
        const Vertex& v = figure.vertices[k];
        text += VertexName(k);
        text += kLineEnd;
        text += rt::Str(v.x) + u"," + rt::Str(v.y) + u"," + rt::Str(v.z);
        text += kLineEnd;
    }
    return rt::EncodeCp932(text);
}
