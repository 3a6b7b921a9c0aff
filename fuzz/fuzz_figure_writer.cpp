// SPDX-License-Identifier: GPL-3.0-or-later
// The figure writer on arbitrary figures: any finite coordinates and any one-line wire are
// written so that the file reads back as the same figure (the coordinates to their seven
// digits, the wire as the code page holds it).
#include "FuzzSupport.h"

#include "core/files/FigureFile.h"
#include "core/model/FigureStore.h"
#include "core/runtime/ByteSource.h"
#include "core/runtime/Cp932.h"

#include <cmath>
#include <cstring>
#include <string>

namespace {

bool CloseEnough(float written, float read)
{
    if (written == read)
        return true;
    return std::fabs(static_cast<double>(read) - written) <= 1e-6 * std::fabs(static_cast<double>(written));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    FigureStore figure;
    const int count = data[0] % (kMaxVertices + 1);
    size_t at = 1;
    for (int i = 0; i < count; ++i) {
        float xyz[3] = {0, 0, 0};
        for (float& c : xyz) {
            if (at + sizeof c <= size)
                std::memcpy(&c, data + at, sizeof c);
            at += sizeof c;
            if (!std::isfinite(c))
                c = 0;
        }
        figure.vertices[i] = {xyz[0], xyz[1], xyz[2]};
    }
    figure.vertexCount = static_cast<int16_t>(count);
    // The rest is the wire, as UTF-16 units; a wire never holds a line break.
    for (; at + 1 < size; at += 2) {
        const char16_t unit = static_cast<char16_t>(data[at] | data[at + 1] << 8);
        if (unit != u'\r' && unit != u'\n')
            figure.wire += unit;
    }
    figure.TakeSnapshot();

    const std::string bytes = FigureFileBytes(figure);
    rt::MemorySource source(bytes);
    FigureStore read;
    fuzz::Require(ReadFigure(read, source, u"書いた図形.usd").outcome.done(),
                  "a written figure cannot be read back");
    fuzz::Require(read.vertexCount == figure.vertexCount, "a written figure came back with another vertex count");
    fuzz::Require(read.wire == rt::DecodeCp932(rt::EncodeCp932(figure.wire)), "a written wire came back changed");
    for (int i = 0; i < count; ++i) {
        const Vertex& a = figure.vertices[i];
        const Vertex& b = read.vertices[i];
        fuzz::Require(CloseEnough(a.x, b.x) && CloseEnough(a.y, b.y) && CloseEnough(a.z, b.z),
                      "a written coordinate came back changed beyond its seven digits");
    }
    return 0;
}
