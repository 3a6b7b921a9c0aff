// SPDX-License-Identifier: GPL-3.0-or-later
// The figure file reader on arbitrary bytes: it must never crash or hang, must leave the figure
// as it was when it refuses a file, and whatever it accepts must survive a save and a reload.
#include "FuzzSupport.h"

#include "files/FigureFile.h"
#include "files/FileChecks.h"
#include "model/Program.h"
#include "core/runtime/Cp932.h"
#include "platform/core/QtText.h"

#include <QFile>
#include <cmath>

namespace {

// A figure that is already on the screen when the file is read: a square with its snapshot.
void PutSquare(FigureStore& figure)
{
    figure = FigureStore{};
    figure.wire = QStringLiteral("@A-B-C-D-A");
    figure.vertexCount = 4;
    figure.vertices[0] = {0, 0, 0};
    figure.vertices[1] = {2, 0, 0};
    figure.vertices[2] = {2, 2, 0};
    figure.vertices[3] = {0, 2, 0};
    figure.TakeSnapshot();
}

bool SameVertex(const Vertex& a, const Vertex& b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

bool SameFigure(const FigureStore& a, const FigureStore& b)
{
    if (a.wire != b.wire || a.vertexCount != b.vertexCount || a.savedWire != b.savedWire
        || a.savedCount != b.savedCount)
        return false;
    for (int i = 0; i < a.vertexCount; ++i)
        if (!SameVertex(a.vertices[i], b.vertices[i]) || !SameVertex(a.savedVertices[i], b.savedVertices[i]))
            return false;
    return true;
}

// Seven significant digits: what the number text keeps of a single.
bool CloseEnough(float written, float read)
{
    if (written == read)
        return true;
    const double scale = std::fabs(static_cast<double>(written));
    return std::fabs(static_cast<double>(read) - written) <= 1e-6 * scale;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::Init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Program program;
    program.programFolder = fuzz::ScratchFolder();
    PutSquare(program.figure);
    const FigureStore before = program.figure;

    const QString path = fuzz::WriteInput(data, size, QStringLiteral("図形.usd"));
    fuzz::Require(FileProbe(path).Run().done(), "the input file cannot be opened");
    bool threeD = false;
    const Outcome outcome = ReadFigure(program.figure, path, threeD);
    const FigureStore& figure = program.figure;

    if (!outcome.done()) {
        fuzz::Require(SameFigure(figure, before), "a refused file changed the figure");
        fuzz::Require(!MessageText(outcome).isEmpty(), "a file was refused without a message");
        return 0;
    }

    fuzz::Require(figure.vertexCount >= 0 && figure.vertexCount <= kMaxVertices, "vertex count out of range");
    fuzz::Require(figure.savedCount == figure.vertexCount && figure.savedWire == figure.wire,
                  "the snapshot was not taken after the read");
    bool anyZ = false;
    for (int i = 0; i < figure.vertexCount; ++i) {
        const Vertex& v = figure.vertices[i];
        fuzz::Require(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z), "a coordinate is not finite");
        fuzz::Require(SameVertex(v, figure.savedVertices[i]), "the snapshot differs from the figure");
        anyZ = anyZ || v.z != 0;
    }
    fuzz::Require(threeD == anyZ, "the display mode does not follow the z values");

    // Save and read back: the same count, the wire as the code page holds it, the coordinates
    // to seven digits.
    const QByteArray saved = FigureFileBytes(figure);
    const QString again = fuzz::WriteInput(reinterpret_cast<const uint8_t*>(saved.constData()),
                                           static_cast<size_t>(saved.size()), QStringLiteral("保存.usd"));
    Program reloaded;
    reloaded.programFolder = program.programFolder;
    bool againThreeD = false;
    fuzz::Require(ReadFigure(reloaded.figure, again, againThreeD).done(), "a saved figure cannot be read back");
    fuzz::Require(reloaded.figure.vertexCount == figure.vertexCount, "a saved figure came back with another vertex count");
    fuzz::Require(ToUtf16(reloaded.figure.wire) == rt::DecodeCp932(rt::EncodeCp932(ToUtf16(figure.wire))),
                  "a saved figure came back with another wire");
    for (int i = 0; i < figure.vertexCount; ++i) {
        const Vertex& a = figure.vertices[i];
        const Vertex& b = reloaded.figure.vertices[i];
        fuzz::Require(CloseEnough(a.x, b.x) && CloseEnough(a.y, b.y) && CloseEnough(a.z, b.z),
                      "a saved coordinate came back changed beyond its seven digits");
    }
    return 0;
}
