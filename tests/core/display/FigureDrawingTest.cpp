// SPDX-License-Identifier: GPL-3.0-or-later
// The figure on the drawing area: the pen language of the wire, stepped a character at a time,
// the vertex names, the vertex circles, and a recorded position drawn again whole.
#include "DisplayFixture.h"

#include "core/display/Axes.h"
#include "core/display/FigureDrawing.h"
#include "core/model/RecordTexts.h"

#include <span>
#include <string>
#include <utility>
#include <vector>

namespace {

using coretest::Box;
using coretest::PixelsOfColour;
using coretest::SameImage;
using coretest::Whole;

const rt::Rgb kBlack = rt::PaletteRgb(0);
const rt::Rgb kNameColour = rt::PaletteRgb(9);

std::u16string PlainName(int vertex, int)
{
    return VertexName(vertex);
}

class FigureDrawingTest : public coretest::DisplayTest {
protected:
    FigureDrawingTest()
    {
        // Four vertices away from the axes and the labels; slot 25 ("Z") stays at the origin.
        SetFigure({{-5, -3, 0}, {3, -5, 0}, {6, 4, 0}, {-2, 6, 0}}, std::u16string());
        DrawAxes(state, drawingArea);
        DrawAxes(state, expected);
    }

    // The whole pen pass over the figure's wire, as a drawing makes it between its yields.
    int Pen(std::span<const Vertex> vertices)
    {
        PenPass pen(figure.wire, vertices);
        int steps = 0;
        for (; !pen.done(); ++steps)
            pen.Step(state, drawingArea, FigureLineColour());
        return steps;
    }
    int Pen() { return Pen(figure.vertices); }

    void ExpectPoint(int vertex)
    {
        const PixelPoint p = PixelOf(vertex);
        expected.foreColor = kBlack;
        expected.PSet(p.x, p.y);
    }

    void ExpectLine(int from, int to)
    {
        const PixelPoint a = PixelOf(from);
        const PixelPoint b = PixelOf(to);
        expected.Line(a.x, a.y, b.x, b.y, kBlack);
    }

    // Of 19 points spread along the straight segment between two vertices, how many have a
    // black pixel of the pen at most one pixel away (the labels' boxes of the fake text are
    // black too: what the axes alone ink black does not count).
    int BlackBetween(int from, int to)
    {
        rt::Canvas axes = NewDrawingArea();
        DrawAxes(state, axes);
        const PixelPoint a = PixelOf(from);
        const PixelPoint b = PixelOf(to);
        int black = 0;
        for (int i = 1; i < 20; ++i) {
            const double t = i / 20.0;
            const coretest::Pixel c =
                Whole(static_cast<float>(a.x + (b.x - a.x) * t), static_cast<float>(a.y + (b.y - a.y) * t));
            const coretest::Bounds near = Box(c.x - 1, c.y - 1, 3, 3);
            bool pen = false;
            for (const coretest::Pixel& p : PixelsOfColour(drawingArea, kBlack, near))
                pen = pen || axes.PixelAt(p.x, p.y) != kBlack;
            if (pen)
                ++black;
        }
        return black;
    }

    void ClearBoth()
    {
        DrawAxes(state, drawingArea);
        DrawAxes(state, expected);
    }

    rt::Canvas expected = NewDrawingArea();
};

struct PenCase {
    const char16_t* wire;
    std::vector<int> points;
    std::vector<std::pair<int, int>> lines;
};

const PenCase kPenCases[] = {
    {u"@A-B-C-A", {0}, {{0, 1}, {1, 2}, {2, 0}}},
    {u"A-B-C-A", {0}, {{0, 1}, {1, 2}, {2, 0}}},
    {u"@A-BCD", {0}, {{0, 1}, {1, 2}, {2, 3}}},
    {u"@AB-C", {0, 1}, {{1, 2}}},
    {u"@A-B@C-D", {0, 2}, {{0, 1}, {2, 3}}},
    {u"@A-B C", {0}, {{0, 1}}},
    {u"@a-b", {}, {}},
    {u"@A-\uFF21B", {0}, {}},   // a full-width Ａ is a mode character
    {u"@A-Z", {0}, {{0, 25}}},  // slot 25 lies beyond the figure and holds the origin
    {u"", {}, {}},
    {u"@A-B-C-D-A", {0}, {{0, 1}, {1, 2}, {2, 3}, {3, 0}}},
    {u"@A#-B", {0}, {{0, 1}}},          // the last mode character counts
    {u"@A--B..C-D", {0}, {{0, 1}, {1, 3}}}, // C draws nothing, the current point stays on B
};

TEST_F(FigureDrawingTest, PenLanguageDrawsExactlyTheCommandedPointsAndLines)
{
    for (const PenCase& c : kPenCases) {
        ClearBoth();
        figure.wire = c.wire;
        EXPECT_EQ(Pen(), static_cast<int>(figure.wire.size())); // one step a character
        for (int p : c.points)
            ExpectPoint(p);
        for (const auto& [from, to] : c.lines)
            ExpectLine(from, to);
        EXPECT_TRUE(SameImage(drawingArea, expected)) << coretest::AsciiName(figure.wire);
    }
}

// Every mode character of the wire: "@" sets a point, "-" draws a line from the current point,
// any other character (full-width look-alikes, lower-case letters, a blank, a NUL) draws nothing
// and leaves the current point where it was.
TEST_F(FigureDrawingTest, PenModes)
{
    struct ModeCase {
        char16_t mode;
        bool point; // B is set as a point
        bool line;  // a line A-B
    };
    const ModeCase cases[] = {
        {u'@', true, false},      {u'-', false, true},      {u' ', false, false},
        {u'.', false, false},     {u'#', false, false},     {u'a', false, false},
        {u'z', false, false},     {u'0', false, false},     {u'_', false, false},
        {u'\0', false, false},    {u'\uFF20', false, false}, // full-width ＠
        {u'\uFF0D', false, false}, // full-width －
        {u'\u2212', false, false}, // minus sign
        {u'\uFF21', false, false}, // full-width Ａ
        {u'\uFF3A', false, false}, // full-width Ｚ
        {u'[', false, false},     {u'@' - 1, false, false},
    };
    for (const ModeCase& c : cases) {
        ClearBoth();
        figure.wire = std::u16string(u"@A") + c.mode + u"B";
        Pen();
        ExpectPoint(0);
        if (c.point)
            ExpectPoint(1);
        if (c.line)
            ExpectLine(0, 1);
        EXPECT_TRUE(SameImage(drawingArea, expected)) << static_cast<int>(c.mode);
        const PixelPoint at = PixelOf(c.point || c.line ? 1 : 0);
        EXPECT_EQ(drawingArea.currentX, at.x) << static_cast<int>(c.mode);
        EXPECT_EQ(drawingArea.currentY, at.y) << static_cast<int>(c.mode);
    }
}

TEST_F(FigureDrawingTest, PenLanguageSegmentsCheckedPixelByPixel)
{
    figure.wire = u"@A-B C";
    Pen();
    EXPECT_EQ(BlackBetween(0, 1), 19);
    EXPECT_EQ(BlackBetween(1, 2), 0);
    const PixelPoint a = PixelOf(0);
    EXPECT_EQ(drawingArea.PixelAt(static_cast<int>(a.x), static_cast<int>(a.y)), kBlack);

    DrawAxes(state, drawingArea);
    figure.wire = u"@A-B@C-D";
    Pen();
    EXPECT_EQ(BlackBetween(0, 1), 19);
    EXPECT_EQ(BlackBetween(1, 2), 0);
    EXPECT_EQ(BlackBetween(2, 3), 19);
}

TEST_F(FigureDrawingTest, LeadingLineStartsWhereTheAxesLeftTheCurrentPoint)
{
    figure.wire = u"-A";
    Pen();
    const PixelPoint a = PixelOf(0);
    expected.Line(131, 173, a.x, a.y, kBlack);
    EXPECT_TRUE(SameImage(drawingArea, expected));
    EXPECT_EQ(drawingArea.currentX, a.x);
    EXPECT_EQ(drawingArea.currentY, a.y);
}

TEST_F(FigureDrawingTest, AWireLetterBeyondTheCountDrawsFromItsSlot)
{
    // The table keeps an older figure's point in slot 7 (H); the wire still reaches it.
    figure.vertices[7] = {7, -7, 0};
    figure.wire = u"@A-H-B";
    Pen();
    ExpectPoint(0);
    ExpectLine(0, 7);
    ExpectLine(7, 1);
    EXPECT_TRUE(SameImage(drawingArea, expected));
}

TEST_F(FigureDrawingTest, ALetterBeyondARecordedTableDrawsNothingAndKeepsThePen)
{
    // A recorded position holds only the slots it named; E lies beyond the two held here.
    figure.wire = u"@A-E-B";
    const std::vector<Vertex> held(figure.vertices.begin(), figure.vertices.begin() + 2);
    Pen(held);
    ExpectPoint(0);
    ExpectLine(0, 1);
    EXPECT_TRUE(SameImage(drawingArea, expected));
}

TEST_F(FigureDrawingTest, EachStepReadsTheWireTheVerticesAndTheViewAsTheyAreThen)
{
    figure.vertices[2] = {2, 2, 4};
    figure.wire = u"@A-B-C-D";
    PenPass pen(figure.wire, figure.vertices);
    for (int i = 0; i < 3; ++i) // "@A-"
        pen.Step(state, drawingArea, FigureLineColour());
    figure.vertices[1] = {4, -6, 0};
    figure.wire = u"@A-B@C";
    for (int i = 0; i < 2; ++i) // "B@", B where it is now
        pen.Step(state, drawingArea, FigureLineColour());
    state.displayMode = 2;
    int rest = 0;
    for (; !pen.done(); ++rest) // "C" in the flat view, then past the end of the shorter wire
        pen.Step(state, drawingArea, FigureLineColour());
    EXPECT_EQ(rest, 3); // the first length, eight characters in all

    state.displayMode = 3;
    ExpectPoint(0);
    ExpectLine(0, 1);
    const PixelPoint flatC = Projection(2, state.depthX, state.depthY).Pixel(figure.vertices[2]);
    expected.PSet(flatC.x, flatC.y);
    EXPECT_TRUE(SameImage(drawingArea, expected));
}

TEST_F(FigureDrawingTest, ThirtyVertexNamesInColourNineThenForeColourZero)
{
    for (int i = 0; i < 30; ++i)
        figure.vertices[static_cast<size_t>(i)] = {static_cast<float>(-9 + 3 * (i % 6)),
                                                   static_cast<float>(8 - 3 * (i / 6)), 0};
    figure.vertexCount = 30;
    drawingArea.foreColor = rt::PaletteRgb(4);
    DrawNames(figure.vertexCount, figure.vertices, state, drawingArea, VertexNameColour(), &PlainName, 0);

    expected.foreColor = kNameColour;
    for (int i = 0; i < 30; ++i) {
        const PixelPoint p = PixelOf(i);
        expected.currentX = p.x;
        expected.currentY = p.y;
        expected.Print(VertexName(i));
    }
    EXPECT_TRUE(SameImage(drawingArea, expected));
    EXPECT_EQ(VertexName(26), u"[");
    EXPECT_EQ(VertexName(29), u"^");
    // Each letter inks in colour 9 just below and right of its vertex.
    for (int i = 0; i < 30; ++i) {
        const coretest::Pixel corner = WholePixelOf(i);
        const coretest::Bounds below = Box(corner.x, corner.y, 20, drawingArea.LineHeight());
        EXPECT_FALSE(PixelsOfColour(drawingArea, kNameColour, below).empty()) << i;
    }
    EXPECT_EQ(drawingArea.foreColor, kBlack);
}

TEST_F(FigureDrawingTest, NamesAndCirclesStopAtTheCountAndAtTheTable)
{
    drawingArea.Cls();
    figure.vertexCount = 3;
    DrawNames(figure.vertexCount, figure.vertices, state, drawingArea, VertexNameColour(), &PlainName, 0);
    EXPECT_EQ(rt::PrintedTexts(drawingArea), (std::vector<std::u16string>{u"A", u"B", u"C"}));

    // A table of two entries (a recorded position) names and circles two, whatever the count.
    drawingArea.Cls();
    const std::vector<Vertex> held(figure.vertices.begin(), figure.vertices.begin() + 2);
    DrawNames(4, held, state, drawingArea, VertexNameColour(), &PlainName, 0);
    EXPECT_EQ(rt::PrintedTexts(drawingArea), (std::vector<std::u16string>{u"A", u"B"}));
    DrawCircles(4, held, state, drawingArea);
    EXPECT_EQ(drawingArea.PixelAt(WholePixelOf(1).x, WholePixelOf(1).y), rt::PaletteRgb(1));
    EXPECT_NE(drawingArea.PixelAt(WholePixelOf(2).x, WholePixelOf(2).y), rt::PaletteRgb(2));

    // A negative count draws none.
    drawingArea.Cls();
    DrawNames(-1, figure.vertices, state, drawingArea, VertexNameColour(), &PlainName, 0);
    DrawCircles(-1, figure.vertices, state, drawingArea);
    EXPECT_TRUE(drawingArea.drawing().isEmpty());
}

TEST_F(FigureDrawingTest, SixteenCirclesTakeColourIModFifteen)
{
    for (int i = 0; i < 16; ++i)
        figure.vertices[static_cast<size_t>(i)] = {static_cast<float>(-8 + 4 * (i % 4)),
                                                   static_cast<float>(7 - 4 * (i / 4)), 0};
    figure.vertexCount = 16;
    DrawCircles(figure.vertexCount, figure.vertices, state, drawingArea);
    for (int i = 0; i < 16; ++i) {
        const coretest::Pixel c = WholePixelOf(i);
        const rt::Rgb colour = rt::PaletteRgb(i % 15); // white (15) is never a circle's colour
        EXPECT_EQ(drawingArea.PixelAt(c.x, c.y), colour) << i;         // fill
        EXPECT_EQ(drawingArea.PixelAt(c.x + 3, c.y), colour) << i;     // ring
        EXPECT_EQ(drawingArea.PixelAt(c.x, c.y - 3), colour) << i;     // ring
        EXPECT_EQ(drawingArea.PixelAt(c.x + 1, c.y + 1), colour) << i; // fill
        EXPECT_NE(drawingArea.PixelAt(c.x - 3, c.y - 3), colour) << i; // outside the disc
        EXPECT_NE(drawingArea.PixelAt(c.x + 4, c.y), colour) << i;     // outside the disc
    }
    EXPECT_EQ(drawingArea.PixelAt(WholePixelOf(15).x, WholePixelOf(15).y), kBlack);
    EXPECT_EQ(drawingArea.fillStyle, 0);
    EXPECT_EQ(drawingArea.fillColor, kBlack);
}

TEST_F(FigureDrawingTest, APositionInAColourDrawsItsLinesPointsAndPrimedNamesInIt)
{
    const rt::Rgb colour = rt::Opaque(0x0072B2);
    SetFigure({{-8, -6, 0}, {-2, -6, 0}, {-2, -2, 0}}, u"@A-B@C");
    RecordedPosition position = PositionOf(figure);
    position.number = 2;
    drawingArea.Cls();
    drawingArea.foreColor = rt::PaletteRgb(4);

    DrawPosition(drawingArea, state, position, PositionLook{false, false, colour});
    const coretest::Pixel a = WholePixelOf(0);
    const coretest::Pixel b = WholePixelOf(1);
    const coretest::Pixel c = WholePixelOf(2);
    EXPECT_EQ(drawingArea.PixelAt(a.x, a.y), colour);
    EXPECT_EQ(drawingArea.PixelAt((a.x + b.x) / 2, a.y), colour);
    EXPECT_EQ(drawingArea.PixelAt(c.x, c.y), colour);
    EXPECT_EQ(PixelsOfColour(drawingArea, kBlack, Box(a.x - 1, a.y - 1, b.x - a.x + 3, 3)).size(), 0u);
    // Without names the fore colour is the one from before.
    EXPECT_EQ(drawingArea.foreColor, rt::PaletteRgb(4));
    EXPECT_TRUE(rt::PrintedTexts(drawingArea).empty());

    DrawPosition(drawingArea, state, position, PositionLook{true, true, colour});
    EXPECT_EQ(rt::PrintedTexts(drawingArea), (std::vector<std::u16string>{u"A′", u"B′", u"C′"}));
    const rt::DrawingList& list = drawingArea.drawing();
    for (int i = 0; i < list.size(); ++i) {
        if (list.at(i).kind == rt::DrawingOp::Kind::Text) {
            EXPECT_EQ(list.at(i).colour, colour);
        }
    }
    // The circles keep their usual colours, over the names.
    EXPECT_EQ(drawingArea.PixelAt(c.x, c.y), rt::PaletteRgb(2));
    EXPECT_EQ(drawingArea.foreColor, kBlack);
}

TEST_F(FigureDrawingTest, APositionAsDrawnUsesThePlainNamesAndColours)
{
    SetFigure({{-8, -6, 0}, {-2, -6, 0}}, u"@A-B");
    RecordedPosition position = PositionOf(figure);
    position.number = 3;
    drawingArea.Cls();
    DrawPosition(drawingArea, state, position, PositionLook{true, false, std::nullopt});
    EXPECT_EQ(rt::PrintedTexts(drawingArea), (std::vector<std::u16string>{u"A", u"B"}));
    const coretest::Pixel a = WholePixelOf(0);
    const coretest::Pixel b = WholePixelOf(1);
    EXPECT_EQ(drawingArea.PixelAt((a.x + b.x) / 2, a.y), kBlack);
    EXPECT_EQ(drawingArea.PixelAt(a.x, a.y), kNameColour); // the name's box covers its point
}

} // namespace
