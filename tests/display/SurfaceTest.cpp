// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's canvas (the core's canvas with the desktop's text): exact pixels for points,
// lines and circles, the printing position in real fonts, clearing, resizing, far-off coordinates.
#include "support/DesktopCanvas.h"

#include "platform/ui/Fonts.h"

#include <QFontMetrics>
#include <QSet>

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

using namespace desktop;

const QColor kInk = rt::PaletteColour(12);

rt::Canvas WhiteSurface(QSize size = QSize(40, 30), qreal ratio = 1.0)
{
    rt::Canvas s = NewCanvas(size, ratio);
    s.backColor = rt::kWhite;
    s.Cls();
    return s;
}

QSet<QPoint> InkSet(const rt::Canvas& s)
{
    QSet<QPoint> set;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            if (PixelAt(s, x, y) != BackColour(s))
                set.insert(QPoint(x, y));
    return set;
}

// Bounding box of the pixels that differ from the back colour (null when there are none).
QRect InkBounds(const rt::Canvas& s)
{
    QRect bounds;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            if (PixelAt(s, x, y) != BackColour(s))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

struct RoundCase {
    float x;
    int pixel;
};

// Nearest whole pixel, ties to even.
const RoundCase kRounding[] = {
    {10.0f, 10}, {10.4f, 10}, {10.6f, 11}, {10.5f, 10}, {11.5f, 12}, {12.5f, 12},
    {0.5f, 0},   {1.5f, 2},   {148.8f, 149}, {172.8f, 173}, {-0.4f, 0},
};

TEST(Surface, PointCoordinatesRoundToNearestTiesToEven)
{
    for (const RoundCase& c : kRounding) {
        rt::Canvas s = WhiteSurface(QSize(200, 200));
        s.foreColor = kInk.rgba();
        s.PSet(c.x, 5.5f); // 5.5 -> 6
        const QSet<QPoint> ink = InkSet(s);
        EXPECT_EQ(ink, QSet<QPoint>{QPoint(c.pixel, 6)}) << "x " << c.x;
        EXPECT_EQ(s.currentX, c.x);
        EXPECT_EQ(s.currentY, 5.5f);
    }
}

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

TEST(Surface, LineIncludesBothEndPointsAndOnePixelPerStep)
{
    for (const LineCase& c : kLines) {
        rt::Canvas s = WhiteSurface();
        s.Line(c.x1, c.y1, c.x2, c.y2, kInk.rgba());
        const QPoint a = Whole(c.x1, c.y1);
        const QPoint b = Whole(c.x2, c.y2);
        const int steps = std::max(std::abs(b.x() - a.x()), std::abs(b.y() - a.y()));
        const QSet<QPoint> ink = InkSet(s);
        EXPECT_EQ(ink.size(), steps + 1) << c.x1 << "," << c.y1;
        EXPECT_TRUE(ink.contains(a));
        EXPECT_TRUE(ink.contains(b));
        for (const QPoint& p : ink) {
            EXPECT_EQ(PixelAt(s, p.x(), p.y()), kInk);
            // Every pixel lies within half a pixel of the exact line between the whole ends.
            const double dx = b.x() - a.x();
            const double dy = b.y() - a.y();
            const double len = std::hypot(dx, dy);
            if (len > 0) {
                const double dist = std::abs(dy * (p.x() - a.x()) - dx * (p.y() - a.y())) / len;
                EXPECT_LE(dist, 0.71) << p.x() << "," << p.y();
            }
        }
        EXPECT_EQ(s.currentX, c.x2);
        EXPECT_EQ(s.currentY, c.y2);

        // The same line drawn the other way covers the same pixels.
        rt::Canvas back = WhiteSurface();
        back.Line(c.x2, c.y2, c.x1, c.y1, kInk.rgba());
        EXPECT_EQ(InkSet(back), ink);
    }
}

TEST(Surface, LineToStartsAtTheCurrentPoint)
{
    rt::Canvas s = WhiteSurface();
    s.currentX = 4;
    s.currentY = 10;
    s.LineTo(12, 10, kInk.rgba());
    rt::Canvas expected = WhiteSurface();
    expected.Line(4, 10, 12, 10, kInk.rgba());
    EXPECT_TRUE(SameImage(s, expected));
    EXPECT_EQ(s.currentX, 12.0f);
}

TEST(Surface, HugeCoordinatesAreClippedNotOverflowed)
{
    rt::Canvas s = WhiteSurface();
    const float big = std::numeric_limits<float>::max();
    s.Line(-big, 10, big, 10, kInk.rgba());
    for (int x = 0; x < 40; ++x)
        EXPECT_EQ(PixelAt(s, x, 10), kInk) << x;
    EXPECT_EQ(InkSet(s).size(), 40);

    rt::Canvas off = WhiteSurface();
    off.Line(1e30f, 1e30f, 2e30f, -1e30f, kInk.rgba());
    off.Line(-5, -5, -100, 50, kInk.rgba());
    off.PSet(1e9f, 3);
    off.Circle(-1e20f, 5, 3, kInk.rgba());
    const float nan = std::numeric_limits<float>::quiet_NaN();
    off.Line(nan, 0, 10, 10, kInk.rgba());
    off.PSet(nan, nan);
    off.currentX = 1e30f;
    off.Print(u"A");
    EXPECT_TRUE(InkSet(off).isEmpty());
}

TEST(Surface, LineAcrossFromFarOutsideKeepsItsSlope)
{
    // One end far outside: the visible part is the same as for the near, unclipped line.
    rt::Canvas far = WhiteSurface(QSize(100, 100));
    far.Line(-2e8f, -1e8f, 60, 31, kInk.rgba());
    rt::Canvas near = WhiteSurface(QSize(100, 100));
    near.Line(-200, -99, 60, 31, kInk.rgba());
    EXPECT_TRUE(InkSet(far).contains(QPoint(60, 31)));
    EXPECT_TRUE(InkSet(far).contains(QPoint(0, 1)));
    EXPECT_EQ(InkSet(far).size(), InkSet(near).size());
}

TEST(Surface, RadiusThreeCircleIsACleanSmallDisc)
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
    const QColor ring = rt::PaletteColour(4);
    const QColor fill = rt::PaletteColour(10);
    rt::Canvas s = WhiteSurface();
    s.fillStyle = 0;
    s.fillColor = fill.rgba();
    s.Circle(10.2f, 9.6f, 3, ring.rgba()); // centre pixel (10, 10)
    for (int row = 0; row < 7; ++row)
        for (int col = 0; col < 7; ++col) {
            const char want = kDisc[row][col];
            const QColor expected = want == 'o' ? ring : want == 'f' ? fill : QColor(Qt::white);
            EXPECT_EQ(PixelAt(s, 7 + col, 7 + row), expected) << col << "," << row;
        }
    EXPECT_EQ(InkSet(s).size(), 37);
    EXPECT_EQ(s.currentX, 10.2f);
    EXPECT_EQ(s.currentY, 9.6f);

    // Transparent fill: only the ring.
    rt::Canvas hollow = WhiteSurface();
    hollow.fillStyle = 1;
    hollow.Circle(10, 10, 3, ring.rgba());
    EXPECT_EQ(InkSet(hollow).size(), 16);
    EXPECT_EQ(PixelAt(hollow, 10, 10), QColor(Qt::white));
}

TEST(Surface, PrintPutsTheTopLeftCornerOnTheCurrentPointAndMovesToTheNextLine)
{
    rt::Canvas s = WhiteSurface(QSize(200, 120));
    s.SetFont(rt::FontDescription{u"System", 13.5, true});
    s.foreColor = rt::PaletteRgb(9);
    s.currentX = 20.4f;
    s.currentY = 30.6f;
    s.Print(u"AB");
    const int height = s.LineHeight();
    EXPECT_EQ(s.currentX, 0.0f);
    EXPECT_EQ(s.currentY, 30.6f + static_cast<float>(height));
    const QRect ink = InkBounds(s);
    ASSERT_FALSE(ink.isNull());
    EXPECT_GE(ink.left(), 20);
    EXPECT_LE(ink.left(), 24);
    EXPECT_GE(ink.top(), 31);
    EXPECT_LE(ink.bottom(), 31 + height);
    EXPECT_FALSE(PixelsOfColour(s, rt::PaletteColour(9)).empty());
}

TEST(Surface, CrLfInsidePrintedTextStartsANewLineAtXZero)
{
    const rt::FontDescription font{u"ＭＳ ゴシック", 14.25, true};
    rt::Canvas s = WhiteSurface(QSize(200, 120));
    s.SetFont(font);
    s.currentX = 40;
    s.currentY = 0;
    s.Print(u"X\r\nY");
    const int height = s.LineHeight();
    EXPECT_EQ(s.currentY, static_cast<float>(2 * height));

    rt::Canvas expected = WhiteSurface(QSize(200, 120));
    expected.SetFont(font);
    expected.currentX = 40;
    expected.Print(u"X");
    expected.Print(u"Y");
    EXPECT_TRUE(SameImage(s, expected));

    rt::Canvas empty = WhiteSurface(QSize(200, 120));
    empty.SetFont(font);
    empty.currentX = 40;
    empty.Print(u"");
    EXPECT_EQ(empty.currentX, 0.0f);
    EXPECT_EQ(empty.currentY, static_cast<float>(height));
    EXPECT_TRUE(InkSet(empty).isEmpty());
}

// Regression: Print laid out a line of any length whole: a catalogue title of a million
// characters took seconds and was misdrawn on the report panel (its glyphs spread over two
// rows; longer titles blacked the window out). Only the start that can show is laid out now,
// and it looks as the same start printed alone.
TEST(Surface, HugeLineIsDrawnAsItsVisibleStart)
{
    const rt::FontDescription font{u"ＭＳ ゴシック", 14.25, true};
    for (const char16_t c : {u'A', u'図'}) {
        SCOPED_TRACE(QString(QChar(c)).toStdString());
        rt::Canvas huge = WhiteSurface(QSize(200, 60));
        huge.SetFont(font);
        huge.currentX = 12;
        huge.Print(std::u16string(1'000'000, c) + u"\r\n" + std::u16string(1'000'000, c));
        EXPECT_EQ(huge.currentY, static_cast<float>(2 * huge.LineHeight()));

        rt::Canvas start = WhiteSurface(QSize(200, 60));
        start.SetFont(font);
        start.currentX = 12;
        start.Print(std::u16string(40, c) + u"\r\n" + std::u16string(40, c));
        EXPECT_TRUE(SameImage(huge, start));
    }
}

TEST(Surface, ClsFillsWithTheBackColourAndHomesTheCurrentPoint)
{
    rt::Canvas s = WhiteSurface();
    s.Line(0, 0, 39, 29, kInk.rgba());
    s.backColor = rt::PaletteRgb(1);
    s.Cls();
    EXPECT_EQ(PixelsOfColour(s, rt::PaletteColour(1)).size(), 40u * 30u);
    EXPECT_EQ(s.currentX, 0.0f);
    EXPECT_EQ(s.currentY, 0.0f);
}

TEST(Surface, ResizeKeepsWhatIsDrawn)
{
    rt::Canvas s = WhiteSurface(QSize(20, 20));
    s.Line(0, 5, 19, 5, kInk.rgba());
    s.Resize(30, 25, 1.0);
    EXPECT_EQ(SizeOf(s), QSize(30, 25));
    EXPECT_EQ(PixelAt(s, 19, 5), kInk);
    EXPECT_EQ(PixelAt(s, 20, 5), QColor(Qt::white));
    EXPECT_FALSE(PixelAt(s, 30, 5).isValid());
}

TEST(Surface, DrawStylesGiveDashesAndTransparentDrawsNothing)
{
    auto drawn = [](int style) {
        rt::Canvas s = WhiteSurface(QSize(120, 5));
        s.drawStyle = style;
        s.Line(0, 2, 119, 2, kInk.rgba());
        return static_cast<int>(InkSet(s).size());
    };
    EXPECT_EQ(drawn(0), 120);
    EXPECT_EQ(drawn(6), 120);
    EXPECT_EQ(drawn(5), 0);
    for (int style = 1; style <= 4; ++style) {
        EXPECT_GT(drawn(style), 20) << style;
        EXPECT_LT(drawn(style), 110) << style;
    }
}

// The image is a view of the canvas's pixels, not a copy: one held while the surface draws on,
// is cleared, resized or drawn anew at another ratio still shows what it showed.
TEST(Surface, AnImageTakenKeepsWhatItShowedWhateverTheSurfaceDoesNext)
{
    rt::Canvas s = WhiteSurface();
    s.Line(0, 3, 39, 3, kInk.rgba());
    s.SetFont(rt::FontDescription{u"System", 13.5, true});
    s.Print(u"A");
    const QImage taken = ImageOf(s);
    const QImage copy = taken.copy();
    EXPECT_EQ(taken.devicePixelRatio(), 1.0);
    s.Line(0, 9, 39, 9, kInk.rgba());
    EXPECT_TRUE(taken == copy);
    s.Cls();
    EXPECT_TRUE(taken == copy);
    s.Resize(60, 50, 2.0);
    const QImage larger = ImageOf(s);
    s.Line(0, 0, 59, 49, kInk.rgba());
    s.Resize(40, 30, 1.0);
    EXPECT_TRUE(taken == copy);
    EXPECT_EQ(larger.size(), QSize(120, 100));
    EXPECT_EQ(larger.devicePixelRatio(), 2.0);
    EXPECT_EQ(larger.pixelColor(10, 10), QColor(Qt::white)) << "taken before the diagonal";
    EXPECT_EQ(PixelAt(s, 0, 0), kInk);
    EXPECT_EQ(PixelAt(s, 39, 20), QColor(Qt::white));
}

TEST(Surface, EveryDrawingReportsAChange)
{
    rt::Canvas s = WhiteSurface();
    int changes = 0;
    s.SetChangedCallback([&] { ++changes; });
    s.Cls();
    s.Line(0, 0, 3, 3, kInk.rgba());
    s.PSet(1, 1);
    s.Circle(10, 10, 3, kInk.rgba());
    s.Print(u"A");
    EXPECT_EQ(changes, 5);
}

} // namespace
