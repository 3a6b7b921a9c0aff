// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/FigureFile.h"

#include "core/runtime/Cp932.h"
#include "files/SaveFile.h"
#include "model/FigureStore.h"
#include "core/runtime/BasicNumbers.h"
#include "core/runtime/RuntimeError.h"
#include "platform/core/QtText.h"
#include "platform/core/SeqFile.h"


namespace {

// A figure as read from a file, before it replaces the one in use.
struct FileRead {
    QString wire;
    std::array<Vertex, kMaxVertices> vertices{};
    int16_t count = 0;
    bool threeD = false;
};

// Reads the whole file; raises rt::RuntimeError when it does not follow the format.
FileRead ReadFigureFile(rt::SeqFile& file, const QString& path)
{
    FileRead read;
    file.OpenInput(path);
    read.wire = file.LineInput();
    // Reading stops at kMaxVertices, the size of the array; further lines in the file are ignored.
    while (!file.Eof() && read.count < kMaxVertices) {
        file.LineInput(); // the label: the name follows from the position
        Vertex& v = read.vertices[read.count];
        v.x = file.InputSingle();
        v.y = file.InputSingle();
        v.z = file.InputSingle();
        if (v.z != 0)
            read.threeD = true;
        ++read.count;
    }
    file.Close();
    return read;
}

void Commit(FigureStore& figure, const FileRead& read)
{
    // Slots from read.count on keep their old vertices; vertexCount tells how many are in use.
    for (int i = 0; i < read.count; ++i)
        figure.vertices[i] = read.vertices[i];
    figure.wire = read.wire;
    figure.vertexCount = read.count;
    // Taken last, when the wire, vertices and count are all the new ones.
    figure.TakeSnapshot();
}

} // namespace

Outcome ReadFigure(FigureStore& figure, const QString& path, bool& threeD)
{
    // The file is read into this separate value, and Commit runs only after all of it has been
    // read. An error at the third vertex therefore leaves both the figure and threeD untouched.
    FileRead read;
    {
        rt::SeqFile file;
        try {
            read = ReadFigureFile(file, path);
        } catch (const rt::RuntimeError& e) {
            // ReadFigureFile closes the file only when it succeeds, so after an error it is closed
            // here.
            file.Close();
            return Outcome::FileError(FileTask::Read, e.number(), path);
        }
    }
    Commit(figure, read);
    threeD = read.threeD;
    return Outcome::Done();
}

Outcome WriteFigure(const FigureStore& figure, const QString& path)
{
    // The bytes are complete in memory before SaveFileBytes is called.
    return SaveFileBytes(path, FigureFileBytes(figure));
}

QByteArray FigureFileBytes(const FigureStore& figure)
{
    static const QString kLineEnd = QStringLiteral("\r\n");
    static const QString kComma = QStringLiteral(",");
    QString text = figure.wire + kLineEnd;
    // Two lines per vertex after the wire, so a figure with 3 vertices takes 7 lines. The label is
    // written from the index, and ReadFigureFile skips it.
    for (int k = 0; k < figure.vertexCount; ++k) {
        const Vertex& v = figure.vertices[k];
        text += VertexName(k) + kLineEnd;
        text += ToQString(rt::Str(v.x)) + kComma + ToQString(rt::Str(v.y)) + kComma + ToQString(rt::Str(v.z)) + kLineEnd;
    }
    return ToQByteArray(rt::EncodeCp932(ToUtf16(text)));
}
