// SPDX-License-Identifier: GPL-3.0-or-later
// The figure file reader on arbitrary bytes: it must never crash or hang, must leave the figure
// exactly as it was when it refuses a file, and whatever it accepts must survive a save and a
// reload.
#include "FuzzSupport.h"

#include "core/files/FigureFile.h"
#include "core/model/FigureStore.h"
#include "core/model/Outcome.h"
#include "core/runtime/ByteSource.h"
#include "core/runtime/Cp932.h"

#include <cmath>
#include <string>

namespace {

const std::u16string kPath = u"/fuzz/図形.usd";

// A figure that is already on the screen when the file is read: a square with its snapshot.
void PutSquare(FigureStore& figure)
{
    figure = FigureStore{};
    figure.wire = u"@A-B-C-D-A";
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

// Seven significant digits: what the number text keeps of a single.
bool CloseEnough(float written, float read)
{
    if (written == read)
        return true;
    const double scale = std::fabs(static_cast<double>(written));
    return std::fabs(static_cast<double>(read) - written) <= 1e-6 * scale;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FigureStore figure;
    PutSquare(figure);
    const FigureStore before = figure;

    rt::MemorySource source(fuzz::Bytes(data, size));
    const FigureRead read = ReadFigure(figure, source, kPath);

    if (!read.outcome.done()) {
        fuzz::Require(SameFigureStore(figure, before), "a refused file changed the figure");
        fuzz::Require(!MessageText(read.outcome).empty(), "a file was refused without a message");
        fuzz::Require(read.outcome.kind == Outcome::Kind::FileError && read.outcome.task == FileTask::Read &&
                          read.outcome.text == kPath,
                      "a refused file is not told as a read error of its path");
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
    fuzz::Require(read.threeD == anyZ, "the display mode does not follow the z values");

    // Save and read back: the same count, the wire as the code page holds it, the coordinates
    // to seven digits.
    const std::string saved = FigureFileBytes(figure);
    rt::MemorySource again(saved);
    FigureStore reloaded;
    fuzz::Require(ReadFigure(reloaded, again, kPath).outcome.done(), "a saved figure cannot be read back");
    fuzz::Require(reloaded.vertexCount == figure.vertexCount, "a saved figure came back with another vertex count");
    fuzz::Require(reloaded.wire == rt::DecodeCp932(rt::EncodeCp932(figure.wire)),
                  "a saved figure came back with another wire");
    for (int i = 0; i < figure.vertexCount; ++i) {
        const Vertex& a = figure.vertices[i];
        const Vertex& b = reloaded.vertices[i];
        fuzz::Require(CloseEnough(a.x, b.x) && CloseEnough(a.y, b.y) && CloseEnough(a.z, b.z),
                      "a saved coordinate came back changed beyond its seven digits");
    }
    return 0;
}
