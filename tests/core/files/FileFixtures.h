// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared helpers of the file tests: a figure in use whose every field a failed read must leave
// alone, figures built by hand, the bytes of CP932 text and a source that fails.
#include "core/model/FigureStore.h"
#include "core/runtime/BitCast.h"
#include "core/runtime/ByteSource.h"
#include "core/runtime/Cp932.h"
#include "core/runtime/RuntimeError.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

inline uint32_t Bits(float value)
{
    return rt::BitCast<uint32_t>(value);
}

// A square read from a file, then moved by (1.5, -0.5, 0.25): the coordinates differ from the
// snapshot, and slots above the count still hold a bigger figure's numbers.
inline FigureStore FigureInUse()
{
    FigureStore figure;
    for (int i = 0; i < kVertexSlots; ++i)
        figure.vertices[i] = {100.0f + i, 200.0f + i, 300.0f + i};
    figure.wire = u"@A-B-C-D-A";
    figure.vertexCount = 4;
    figure.vertices[0] = {0, 0, 0};
    figure.vertices[1] = {2, 0, 0};
    figure.vertices[2] = {2, 2, 0};
    figure.vertices[3] = {0, 2, 0};
    figure.TakeSnapshot();
    for (int i = 0; i < figure.vertexCount; ++i) {
        figure.vertices[i].x += 1.5f;
        figure.vertices[i].y -= 0.5f;
        figure.vertices[i].z += 0.25f;
    }
    return figure;
}

inline void ExpectSameVertex(const Vertex& a, const Vertex& b, const char* table, int slot)
{
    EXPECT_EQ(Bits(a.x), Bits(b.x)) << table << " slot " << slot << " x";
    EXPECT_EQ(Bits(a.y), Bits(b.y)) << table << " slot " << slot << " y";
    EXPECT_EQ(Bits(a.z), Bits(b.z)) << table << " slot " << slot << " z";
}

// Every field, every slot of both tables, bit for bit.
inline void ExpectSameFigure(const FigureStore& actual, const FigureStore& expected)
{
    EXPECT_EQ(actual.wire, expected.wire);
    EXPECT_EQ(actual.vertexCount, expected.vertexCount);
    EXPECT_EQ(actual.savedWire, expected.savedWire);
    EXPECT_EQ(actual.savedCount, expected.savedCount);
    for (int i = 0; i < kVertexSlots; ++i) {
        ExpectSameVertex(actual.vertices[i], expected.vertices[i], "vertices", i);
        ExpectSameVertex(actual.savedVertices[i], expected.savedVertices[i], "savedVertices", i);
    }
}

// The figure as one would build it by hand: wire and vertices, snapshot taken.
inline FigureStore MakeFigure(const std::u16string& wire, std::initializer_list<Vertex> vertices)
{
    FigureStore figure;
    figure.wire = wire;
    for (const Vertex& v : vertices)
        figure.vertices[figure.vertexCount++] = v;
    figure.TakeSnapshot();
    return figure;
}

// Text as the bytes of a file in CP932.
inline std::string Cp932(std::u16string_view text)
{
    return rt::EncodeCp932(text);
}

// A source that hands out its bytes and then fails with the given number, as a file on a stick
// pulled out halfway.
class FailingSource : public rt::ByteSource {
public:
    FailingSource(std::string_view bytes, int number) : rest_(bytes), number_(number) {}
    size_t Read(char* buffer, size_t size) override
    {
        if (rest_.empty())
            throw rt::RuntimeError(number_);
        const size_t n = std::min(size, rest_.size());
        std::copy_n(rest_.data(), n, buffer);
        rest_.remove_prefix(n);
        return n;
    }

private:
    std::string_view rest_;
    int number_;
};
