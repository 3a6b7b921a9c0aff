// SPDX-License-Identifier: GPL-3.0-or-later
// The canvas: exact pixels for points, lines and circles, the printing position, clearing,
// resizing, far-off coordinates.
#include "CanvasFixture.h"

#include "core/drawing/Raster.h"

#include <limits>
#include <string>

namespace {

using coretest::FakeText;
using coretest::InkSet;
using coretest::Pixel;
using coretest::SameImage;
using coretest::WhiteCanvas;
using coretest::Whole;

// Checks the canvas pixel by pixel. Coordinates are floats that are rounded to whole pixels for
// drawing, while the pen keeps the unrounded values, and the tests look at both sides. Most shapes
// are drawn on a fresh white canvas, and InkSet then gives the pixels that were touched, so stray
// pixels are caught as well as missing ones. Text goes through a fake service whose record shows
// what was asked for and where. Later tests cover clearing, resizing, dash patterns, the change
// callback and the image without texts.
const rt::Rgb kInk = rt::PaletteRgb(12);

// A coordinate and the whole pixel it must be drawn on.
struct RoundCase {
    float x;
    int pixel;
};

// Nearest whole pixel, ties to even.
const RoundCase kRounding[] = {
    {10.0f, 10}, {10.4f, 10}, {10.6f, 11}, {10.5f, 10}, {11.5f, 12}, {12.5f, 12},
    {0.5f, 0},   {1.5f, 2},   {148.8f, 149}, {172.8f, 173}, {-0.4f, 0},
};

TEST(Canvas, PointCoordinatesRoundToNearestTiesToEven)
{
    for (const RoundCase& c : kRounding) {
        // A new canvas for each case, wide enough for the largest x in the table, 172.8.
        rt::Canvas s = WhiteCanvas(200, 200);
        s.foreColor = kInk;
        s.PSet(c.x, 5.5f); // 5.5 -> 6
        const std::set<Pixel> ink = InkSet(s);
        // Comparing the whole set also proves that the point colours one pixel and no neighbour.
        EXPECT_EQ(ink, (std::set<Pixel>{Pixel{c.pixel, 6}})) << "x " << c.x;
        // The pen is not rounded: after a point at 10.5 it stays at 10.5 although column 10 was
        // drawn. Steps that start from the pen would otherwise collect rounding errors.
        EXPECT_EQ(s.currentX, c.x);
        EXPECT_EQ(s.currentY, 5.5f);
    }
}

// The two ends in the order in which they are passed to Line.
struct LineCase {
    float x1, y1, x2, y2;
};

const LineCase kLines[] = {
    {2, 3, 30, 3},     // horizontal
    {5, 1, 5, 25},     // vertical
    {1, 1, 21, 21},    // diagonal
    {3, 2, 9, 27},     // steep
    {30, 20, 2, 5},    // shallow, right to left
    {7, 7, 7, 7},      // a single point
    {2.4f, 3.6f, 17.5f, 9.5f}, // float ends: (2, 4) to (18, 10)
};

TEST(Canvas, LineIncludesBothEndPointsAndOnePixelPerStep)
{
    for (const LineCase& c : kLines) {
        rt::Canvas s = WhiteCanvas();
        s.Line(c.x1, c.y1, c.x2, c.y2, kInk);
        const Pixel a = Whole(c.x1, c.y1);
        const Pixel b = Whole(c.x2, c.y2);
        // The longer of the two extents decides the number of steps. From (2.4, 3.6) to (17.5,
        // 9.5) the whole ends are (2, 4) and (18, 10), the extents 16 and 6, so 17 pixels are
        // expected.
        const int steps = std::max(std::abs(b.x - a.x), std::abs(b.y - a.y));
        const std::set<Pixel> ink = InkSet(s);
        EXPECT_EQ(static_cast<int>(ink.size()), steps + 1) << c.x1 << "," << c.y1;
        EXPECT_TRUE(ink.count(a));
        EXPECT_TRUE(ink.count(b));
        for (const Pixel& p : ink) {
            EXPECT_EQ(s.PixelAt(p.x, p.y), kInk);
            // Every pixel lies within half a pixel of the exact line between the whole ends.
            const double dx = b.x - a.x;
            const double dy = b.y - a.y;
            const double len = std::hypot(dx, dy);
            // The single point has length 0, and the distance below divides by the length.
            if (len > 0) {
                // The cross product of the line's direction with the vector to the pixel, divided
                // by the length, is the pixel's perpendicular distance from the line.
                const double dist = std::abs(dy * (p.x - a.x) - dx * (p.y - a.y)) / len;
                EXPECT_LE(dist, 0.71) << p;
            }
        }
        EXPECT_EQ(s.currentX, c.x2);
        EXPECT_EQ(s.currentY, c.y2);

        // The same line drawn the other way covers the same pixels.
        rt::Canvas back = WhiteCanvas();
        // Ties between two pixels must therefore be settled the same way in both directions;
        // otherwise a line redrawn from its other end would leave a few pixels of the first one
        // uncovered.
        back.Line(c.x2, c.y2, c.x1, c.y1, kInk);
        EXPECT_EQ(InkSet(back), ink);
    }
}

TEST(Canvas, LineToStartsAtTheCurrentPoint)
{
    rt::Canvas s = WhiteCanvas();
    s.currentX = 4;
    s.currentY = 10;
    // The start comes from the pen, so LineTo gives the same picture as Line with the pen position
    // as its first end.
    s.LineTo(12, 10, kInk);
    rt::Canvas expected = WhiteCanvas();
    expected.Line(4, 10, 12, 10, kInk);
    EXPECT_TRUE(SameImage(s, expected));
    EXPECT_EQ(s.currentX, 12.0f);
}

TEST(Canvas, HugeCoordinatesAreClippedNotOverflowed)
{
    rt::Canvas s = WhiteCanvas();
    const float big = std::numeric_limits<float>::max();
    // The distance between these ends is twice the largest float, so a width computed in float
    // would already be infinite.
    s.Line(-big, 10, big, 10, kInk);
    for (int x = 0; x < 40; ++x)
        EXPECT_EQ(s.PixelAt(x, 10), kInk) << x;
    // Row 10 is filled across all 40 columns and nothing else is touched.
    EXPECT_EQ(InkSet(s).size(), 40u);

    auto text = coretest::NewFakeText();
    rt::Canvas off = WhiteCanvas(40, 30, 1.0, text);
    off.Line(1e30f, 1e30f, 2e30f, -1e30f, kInk);
    // Both ends lie left of column 0, so no part of this line can be seen.
    off.Line(-5, -5, -100, 50, kInk);
    off.PSet(1e9f, 3);
    off.Circle(-1e20f, 5, 3, kInk);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // An end that is not a number has no place on the canvas, and the line is dropped as a whole,
    // even though its other end is visible.
    off.Line(nan, 0, 10, 10, kInk);
    off.PSet(nan, nan);
    off.currentX = 1e30f;
    off.Print(u"A");
    EXPECT_TRUE(InkSet(off).empty());
    // The text lies so far to the right that the text service must not be called at all.
    EXPECT_TRUE(text->drawn.empty()) << "nothing to lay out";
}

TEST(Canvas, LineAcrossFromFarOutsideKeepsItsSlope)
{
    // One end far outside: the visible part is the same as for the near, unclipped line.
    rt::Canvas far = WhiteCanvas(100, 100);
    // The slope is practically one half, as for the near line: 60 columns to the left of (60, 31)
    // the line is 30 rows higher, at (0, 1). Moving the far end to the edge without adjusting its
    // y would miss that pixel.
    far.Line(-2e8f, -1e8f, 60, 31, kInk);
    rt::Canvas near = WhiteCanvas(100, 100);
    near.Line(-200, -99, 60, 31, kInk);
    EXPECT_TRUE(InkSet(far).count(Pixel{60, 31}));
    EXPECT_TRUE(InkSet(far).count(Pixel{0, 1}));
    // Both lines show one pixel in each of the columns 0 to 60.
    EXPECT_EQ(InkSet(far).size(), InkSet(near).size());
}

TEST(Canvas, RadiusThreeCircleIsACleanSmallDisc)
{
    // Outline ring (o) in the circle colour, filled interior (f) in the fill colour.
    const char* const kDisc[] = {
        "..ooo..",
        ".offfo.",
        "offfffo",
        "offfffo",
        "offfffo",
        ".offfo.",
        "..ooo..",
    };
    const rt::Rgb ring = rt::PaletteRgb(4);
    const rt::Rgb fill = rt::PaletteRgb(10);
    rt::Canvas s = WhiteCanvas();
    s.fillStyle = 0;
    s.fillColor = fill;
    // 10.2 and 9.6 both round to 10, so the 7 by 7 pattern starts at (7, 7).
    s.Circle(10.2f, 9.6f, 3, ring); // centre pixel (10, 10)
    for (int row = 0; row < 7; ++row)
        for (int col = 0; col < 7; ++col) {
            const char want = kDisc[row][col];
            const rt::Rgb expected = want == 'o' ? ring : want == 'f' ? fill : rt::kWhite;
            EXPECT_EQ(s.PixelAt(7 + col, 7 + row), expected) << col << "," << row;
        }
    // 16 ring pixels and 21 filled ones; the total shows that nothing was drawn outside the
    // pattern.
    EXPECT_EQ(InkSet(s).size(), 37u);
    // The pen stays at the centre as it was given, neither rounded nor moved to the rim.
    EXPECT_EQ(s.currentX, 10.2f);
    EXPECT_EQ(s.currentY, 9.6f);

    // Transparent fill: only the ring.
    rt::Canvas hollow = WhiteCanvas();
    // Fill style 1 leaves the inside alone and 0 fills it with fillColor, so the count falls from
    // 37 to the 16 of the ring.
    hollow.fillStyle = 1;
    hollow.Circle(10, 10, 3, ring);
    EXPECT_EQ(InkSet(hollow).size(), 16u);
    EXPECT_EQ(hollow.PixelAt(10, 10), rt::kWhite);
}

TEST(Canvas, PrintPutsTheTopLeftCornerOnTheCurrentPointAndMovesToTheNextLine)
{
    auto text = coretest::NewFakeText();
    rt::Canvas s = WhiteCanvas(200, 120, 1.0, text);
    s.SetFont(coretest::AreaFont());
    s.foreColor = rt::PaletteRgb(9);
    s.currentX = 20.4f;
    s.currentY = 30.6f;
    s.Print(u"AB");
    const int height = s.LineHeight();
    EXPECT_EQ(height, FakeText::kLineHeight);
    EXPECT_EQ(s.currentX, 0.0f);
    // The line height is added to the unrounded y, although the text itself is drawn at row 31.
    EXPECT_EQ(s.currentY, 30.6f + static_cast<float>(height));
    const coretest::Bounds ink = coretest::InkBounds(s);
    ASSERT_FALSE(ink.isNull());
    EXPECT_GE(ink.left, 20);
    // A few columns of play are allowed, since a glyph need not start at the very edge of its box.
    EXPECT_LE(ink.left, 24);
    EXPECT_GE(ink.top, 31);
    EXPECT_LE(ink.bottom, 31 + height);
    EXPECT_FALSE(coretest::PixelsOfColour(s, rt::PaletteRgb(9)).empty());
    // The front end was asked for exactly that: the text in its font and colour at (20, 31).
    ASSERT_EQ(text->drawn.size(), 1u);
    EXPECT_EQ(text->drawn[0].text, u"AB");
    EXPECT_EQ(text->drawn[0].font, coretest::AreaFont());
    EXPECT_EQ(text->drawn[0].x, 20);
    EXPECT_EQ(text->drawn[0].y, 31);
    EXPECT_EQ(text->drawn[0].colour, rt::PaletteRgb(9));
}

TEST(Canvas, CrLfInsidePrintedTextStartsANewLineAtXZero)
{
    const rt::FontDescription font{u"ＭＳ ゴシック", 14.25, true};
    rt::Canvas s = WhiteCanvas(200, 120);
    s.SetFont(font);
    s.currentX = 40;
    s.currentY = 0;
    // The "X" starts at the pen's x of 40 and the "Y" at 0, exactly as two separate prints would
    // place them.
    s.Print(u"X\r\nY");
    const int height = s.LineHeight();
    EXPECT_EQ(s.currentY, static_cast<float>(2 * height));

    rt::Canvas expected = WhiteCanvas(200, 120);
    expected.SetFont(font);
    expected.currentX = 40;
    expected.Print(u"X");
    expected.Print(u"Y");
    EXPECT_TRUE(SameImage(s, expected));

    rt::Canvas empty = WhiteCanvas(200, 120);
    empty.SetFont(font);
    empty.currentX = 40;
    // Empty text draws nothing but still counts as a line: x goes to 0 and y moves down.
    empty.Print(u"");
    EXPECT_EQ(empty.currentX, 0.0f);
    EXPECT_EQ(empty.currentY, static_cast<float>(height));
    EXPECT_TRUE(InkSet(empty).empty());
}

// Regression: Print laid out a line of any length whole: a catalogue title of a million
// characters took seconds and was misdrawn on the report panel (its glyphs spread over two
// rows; longer titles blacked the window out). Only the start that can show is laid out now,
// and it looks as the same start printed alone.
TEST(Canvas, HugeLineIsDrawnAsItsVisibleStart)
{
    const rt::FontDescription font{u"ＭＳ ゴシック", 14.25, true};
    // Tried with a Latin letter and a Japanese character, as the two may differ in width and so in
    // how many fit.
    for (const char16_t c : {u'A', u'図'}) {
        SCOPED_TRACE(static_cast<int>(c));
        rt::Canvas huge = WhiteCanvas(200, 60);
        huge.SetFont(font);
        huge.currentX = 12;
        huge.Print(std::u16string(1'000'000, c) + u"\r\n" + std::u16string(1'000'000, c));
        EXPECT_EQ(huge.currentY, static_cast<float>(2 * huge.LineHeight()));
        // One operation for each of the two lines, and the cut applies to each line on its own:
        // the second still starts at x 0 one line lower.
        ASSERT_EQ(huge.drawing().size(), 2);
        EXPECT_LT(huge.drawing().textOf(huge.drawing().at(0)).text.size(), 1000u) << "only the start is kept";

        rt::Canvas start = WhiteCanvas(200, 60);
        start.SetFont(font);
        start.currentX = 12;
        // Forty characters stand for the visible start. The images agree only if the cut text
        // reaches at least as far across the canvas as these do.
        start.Print(std::u16string(40, c) + u"\r\n" + std::u16string(40, c));
        EXPECT_TRUE(SameImage(huge, start));
    }
}

TEST(Canvas, ClsFillsWithTheBackColourAndHomesTheCurrentPoint)
{
    rt::Canvas s = WhiteCanvas();
    s.Line(0, 0, 39, 29, kInk);
    s.backColor = rt::PaletteRgb(1);
    s.Cls();
    // All 1200 pixels have the new colour, so no trace of the diagonal is left and no edge was
    // missed.
    EXPECT_EQ(coretest::PixelsOfColour(s, rt::PaletteRgb(1)).size(), 40u * 30u);
    EXPECT_EQ(s.currentX, 0.0f);
    EXPECT_EQ(s.currentY, 0.0f);
}

TEST(Canvas, ResizeKeepsWhatIsDrawn)
{
    rt::Canvas s = WhiteCanvas(20, 20);
    s.Line(0, 5, 19, 5, kInk);
    s.Resize(30, 25, 1.0);
    EXPECT_EQ(s.width(), 30);
    EXPECT_EQ(s.height(), 25);
    EXPECT_EQ(s.PixelAt(19, 5), kInk);
    // Column 20 is the first one that the resize added; it gets the back colour, and the line is
    // not extended into it.
    EXPECT_EQ(s.PixelAt(20, 5), rt::kWhite);
    // Column 30 is just past the last one, 29. Outside the canvas PixelAt returns an empty value
    // rather than some colour.
    EXPECT_FALSE(s.PixelAt(30, 5).has_value());
    EXPECT_FALSE(s.PixelAt(-1, 5).has_value());
}

TEST(Canvas, SizesAndRatiosOutOfRangeBecomeOne)
{
    rt::Canvas s = WhiteCanvas(0, -4, 0.0);
    EXPECT_EQ(s.width(), 1);
    EXPECT_EQ(s.height(), 1);
    EXPECT_EQ(s.ratio(), 1.0);
    // Every ordered comparison with a NaN is false, so a test for "zero or less" alone would let
    // it through.
    s.Resize(10, 10, std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(s.ratio(), 1.0);
    s.Resize(10, 10, -2.0);
    EXPECT_EQ(s.ratio(), 1.0);
}

TEST(Canvas, DrawStylesGiveDashesAndTransparentDrawsNothing)
{
    auto drawn = [](int style) {
        rt::Canvas s = WhiteCanvas(120, 5);
        s.drawStyle = style;
        s.Line(0, 2, 119, 2, kInk);
        return static_cast<int>(InkSet(s).size());
    };
    // Styles 0 and 6 are solid: 120 pixels for the columns 0 to 119.
    EXPECT_EQ(drawn(0), 120);
    EXPECT_EQ(drawn(6), 120);
    EXPECT_EQ(drawn(5), 0);
    for (int style = 1; style <= 4; ++style) {
        // Wide bounds that tell a broken line from a solid or missing one. By the patterns in
        // kDashes, 120 columns hold 90, 60, 60 and 75 drawn pixels for the styles 1 to 4.
        EXPECT_GT(drawn(style), 20) << style;
        EXPECT_LT(drawn(style), 110) << style;
    }
}

struct DashCase {
    int style;
    const char* pixels; // the first pixels of a line from x 0: x drawn, . not
};

// Dashes and gaps are multiples of three pixels. Style 2 repeats after 6 pixels, the styles 1, 3
// and 4 after 24, so each string shows at least two full periods.
const DashCase kDashes[] = {
    {1, "xxxxxxxxxxxxxxxxxx......xxxxxxxxxxxxxxxxxx......"},
    {2, "xxx...xxx...xxx...xxx...xxx...xxx...xxx...xxx..."},
    {3, "xxxxxxxxx......xxx......xxxxxxxxx......xxx......"},
    {4, "xxxxxxxxx...xxx...xxx...xxxxxxxxx...xxx...xxx..."},
    {7, "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"}, // unknown: solid
};

TEST(Canvas, DashPatternsRunFromTheFirstEndOfTheLine)
{
    for (const DashCase& c : kDashes) {
        const int length = static_cast<int>(std::char_traits<char>::length(c.pixels));
        // The canvas is exactly as wide as the pattern string, so every character is compared with
        // one column.
        rt::Canvas forward = WhiteCanvas(length, 3);
        forward.drawStyle = c.style;
        forward.Line(0, 1, static_cast<float>(length - 1), 1, kInk);
        rt::Canvas backward = WhiteCanvas(length, 3);
        backward.drawStyle = c.style;
        // The pattern begins at whichever end is given first. A dashed line drawn backwards may
        // therefore cover other pixels, unlike the solid lines tested above.
        backward.Line(static_cast<float>(length - 1), 1, 0, 1, kInk);
        std::string seen;
        std::string seenBackward;
        for (int x = 0; x < length; ++x) {
            seen += forward.PixelAt(x, 1) == kInk ? 'x' : '.';
            // Read from the right edge inwards, so that the backward line can be compared with the
            // same string.
            seenBackward += backward.PixelAt(length - 1 - x, 1) == kInk ? 'x' : '.';
        }
        EXPECT_EQ(seen, c.pixels) << c.style;
        EXPECT_EQ(seenBackward, c.pixels) << c.style << " drawn from the other end";
    }
}

TEST(Canvas, EveryDrawingReportsAChange)
{
    rt::Canvas s = WhiteCanvas();
    int changes = 0;
    // Set after WhiteCanvas has done its own Cls, so that only the five calls below are counted.
    // One call gives one report, however many pixels it changes.
    s.SetChangedCallback([&] { ++changes; });
    s.Cls();
    s.Line(0, 0, 3, 3, kInk);
    s.PSet(1, 1);
    s.Circle(10, 10, 3, kInk);
    s.Print(u"A");
    EXPECT_EQ(changes, 5);
}

TEST(Canvas, TheImageWithoutTextsHasEveryPixelButTheTextsAtOneToOne)
{
    // Made at ratio 2 so that the result, which must have ratio 1 and the logical size of 40 by
    // 30, cannot be a plain copy of the canvas's image.
    rt::Canvas canvas = WhiteCanvas(40, 30, 2.0);
    canvas.Line(2, 20, 30, 20, rt::PaletteRgb(12));
    canvas.currentX = 5;
    canvas.currentY = 2;
    canvas.foreColor = rt::PaletteRgb(0);
    canvas.Print(u"ab");
    // Drawn after the text, so the check of the ring shows that leaving a text out does not stop
    // the operations that follow it.
    canvas.Circle(20, 10, 3, rt::PaletteRgb(9));
    const rt::PixelImage without = canvas.ImageWithoutTexts();
    ASSERT_EQ(without.width(), 40);
    ASSERT_EQ(without.height(), 30);
    EXPECT_EQ(without.ratio(), 1.0);
    EXPECT_EQ(without.At(2, 20), rt::Opaque(rt::PaletteRgb(12)));
    EXPECT_EQ(without.At(20, 7), rt::Opaque(rt::PaletteRgb(9))); // the ring's top
    EXPECT_EQ(without.At(6, 3), rt::kWhite) << "the text's box is not drawn";
    // PixelAt takes logical coordinates at any ratio, so (6, 3) is the same place in both checks:
    // just inside the text's corner at (5, 2).
    EXPECT_EQ(*canvas.PixelAt(6, 3), rt::Opaque(rt::PaletteRgb(0))) << "while the canvas shows it";
}

} // namespace
