// SPDX-License-Identifier: GPL-3.0-or-later
// The bytes of a figure file as the program writes them, and what they read back as.
#include "files/FileFixtures.h"

#include "core/files/FigureFile.h"
#include "core/model/Program.h"
#include "core/runtime/ByteSource.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// Pins the exact bytes that FigureFileBytes writes, then feeds such bytes to ReadFigure to see
// what survives. A file is the wire line followed by two lines per vertex, a label and its
// coordinates, each closed by CR LF. This triangle takes 10 bytes for the wire line and 3 + 10 for
// each vertex, 49 in total. RoundTrip joins writer and reader for the last tests.
const std::string kTriangleBytes = "@A-B-C-A\r\nA\r\n 0, 0, 0\r\nB\r\n 4, 0, 0\r\nC\r\n 0, 3, 0\r\n";

FigureStore Triangle()
{
    return MakeFigure(u"@A-B-C-A", {{0, 0, 0}, {4, 0, 0}, {0, 3, 0}});
}

// The lines of bytes, split after each line feed.
std::vector<std::string> Lines(const std::string& bytes)
{
    // Starting with one empty line means that text ending in a line feed yields an empty last
    // element. The CR stays at the end of its line, so expected values carry it.
    std::vector<std::string> lines(1);
    for (const char c : bytes) {
        if (c == '\n')
            lines.emplace_back();
        else
            lines.back() += c;
    }
    return lines;
}

TEST(FigureFileBytes, WorkedTriangleIsFortyNineBytes)
{
    const std::string bytes = FigureFileBytes(Triangle());
    EXPECT_EQ(bytes.size(), 49u);
    EXPECT_EQ(bytes, kTriangleBytes);
}

TEST(FigureFileBytes, WorkedSegmentUsesTheNumberText)
{
    // A number that is not negative gets a blank where the minus would stand, and the zero before
    // the point is dropped. The separator itself is a bare comma, hence " .8,-1, 0".
    const FigureStore figure = MakeFigure(u"@A-B", {{0.8f, -1, 0}, {-0.25f, 1.5f, 2}});
    EXPECT_EQ(FigureFileBytes(figure), "@A-B\r\nA\r\n .8,-1, 0\r\nB\r\n-.25, 1.5, 2\r\n");
}

TEST(FigureFileBytes, EmptyFigureIsTheWireLineAlone)
{
    EXPECT_EQ(FigureFileBytes(MakeFigure(u"@A-B", {})), "@A-B\r\n");
    // A default figure has an empty wire, which still gets its line end.
    EXPECT_EQ(FigureFileBytes(FigureStore{}), "\r\n");
}

TEST(FigureFileBytes, WritesThePresentCoordinatesNotTheSnapshot)
{
    FigureStore figure = Triangle();
    // MakeFigure took the snapshot while x was 4, so a 5 in the output can come only from the live
    // table.
    figure.vertices[1].x = 5;
    EXPECT_NE(FigureFileBytes(figure).find("B\r\n 5, 0, 0\r\n"), std::string::npos);
}

TEST(FigureFileBytes, LabelsFollowThePositionsUpToTheSmallM)
{
    FigureStore figure;
    figure.vertexCount = kMaxVertices;
    const std::vector<std::string> lines = Lines(FigureFileBytes(figure));
    // One wire line, two lines for each of the 45 vertices, and the empty piece after the last
    // line feed: 92.
    ASSERT_EQ(lines.size(), size_t(1 + 2 * kMaxVertices + 1));
    EXPECT_EQ(lines[1], "A\r");
    EXPECT_EQ(lines[1 + 2 * 26], "[\r");
    EXPECT_EQ(lines[1 + 2 * 27], "\\\r");
    EXPECT_EQ(lines[1 + 2 * 31], "`\r");
    EXPECT_EQ(lines[1 + 2 * 44], "m\r");
    EXPECT_EQ(lines[2], " 0, 0, 0\r");
}

TEST(FigureFileBytes, JapaneseWireIsCp932)
{
    const FigureStore figure = MakeFigure(u"@A図形", {});
    EXPECT_EQ(FigureFileBytes(figure), "@A\x90\x7d\x8c\x60\r\n");
}

// Writes figure as bytes, reads them back into program; returns the display selection.
std::optional<bool> RoundTrip(const FigureStore& figure, Program& program)
{
    const std::string bytes = FigureFileBytes(figure);
    rt::MemorySource source(bytes);
    const FigureRead read = ReadFigure(program.figure, source, u"往復の図形.usd");
    if (!read.outcome.done()) {
        ADD_FAILURE() << "the written figure did not read back";
        // An empty optional equals neither true nor false, so the caller's comparison fails as
        // well.
        return std::nullopt;
    }
    return read.threeD;
}

TEST(FigureFileBytes, RoundTripKeepsSevenDigitsAndTheWire)
{
    // The comma and quotes in the wire would be split or stripped if it were read like an index
    // field; it has to come back as one whole line.
    const FigureStore figure = MakeFigure(u"@A-B, \"C\" -A",
        {{1.0f / 3.0f, 0.8f, 0}, {-2.5f, 1e-5f, 0}, {12345678.0f, -0.1f, 0}});
    Program program;
    EXPECT_EQ(RoundTrip(figure, program), false);
    const FigureStore& back = program.figure;
    EXPECT_EQ(back.wire, figure.wire);
    ASSERT_EQ(back.vertexCount, 3);
    // One third is written as .3333333, which reads back as a neighbouring float and not as the
    // original. In the same way 12345678 comes back as 12345680.
    EXPECT_EQ(Bits(back.vertices[0].x), Bits(0.3333333f));
    EXPECT_EQ(Bits(back.vertices[0].y), Bits(0.8f));
    EXPECT_EQ(Bits(back.vertices[1].x), Bits(-2.5f));
    EXPECT_EQ(Bits(back.vertices[1].y), Bits(1e-5f));
    EXPECT_EQ(Bits(back.vertices[2].x), Bits(1.234568e7f));
    EXPECT_EQ(Bits(back.vertices[2].y), Bits(-0.1f));
}

TEST(FigureFileBytes, RoundTripSelectsTheViewFromTheZValues)
{
    // A single z other than zero, here -0.5, is enough to select the solid view. A figure without
    // vertices counts as flat.
    const struct {
        FigureStore figure;
        bool threeD;
    } cases[] = {
        {MakeFigure(u"@A-B", {{1, 2, 0}, {3, 4, 0}}), false},
        {MakeFigure(u"@A-B", {{1, 2, 0}, {3, 4, -0.5f}}), true},
        {MakeFigure(u"@A", {}), false},
    };
    for (const auto& c : cases) {
        Program program;
        // A display mode set beforehand must not influence the selection, which RoundTrip takes
        // from the read's own result.
        program.state.displayMode = 3;
        EXPECT_EQ(RoundTrip(c.figure, program), c.threeD) << testing::PrintToString(c.figure.wire);
    }
}

} // namespace
