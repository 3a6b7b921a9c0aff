// SPDX-License-Identifier: GPL-3.0-or-later
// Rendering at a device pixel ratio: the same logical picture, drawn with device pixels.
#include "CanvasFixture.h"

#include "core/drawing/Raster.h"

namespace {

using coretest::SceneAt;
using coretest::WhiteCanvas;

// Whether the device block of a logical pixel at ratio 2 has one colour.
bool UniformBlock(const rt::PixelImage& image, int x, int y)
{
    const rt::Rgb c = image.At(2 * x, 2 * y);
    return image.At(2 * x + 1, 2 * y) == c && image.At(2 * x, 2 * y + 1) == c && image.At(2 * x + 1, 2 * y + 1) == c;
}

rt::PixelImage Doubled(const rt::PixelImage& image)
{
    rt::PixelImage doubled(image.width() * 2, image.height() * 2, 2.0);
    for (int y = 0; y < doubled.height(); ++y)
        for (int x = 0; x < doubled.width(); ++x)
            doubled.MutableRow(y)[x] = image.At(x / 2, y / 2);
    return doubled;
}

TEST(Ratio, RatioTwoLinesArePixelDoubledRatioOneLines)
{
    const rt::Canvas one = SceneAt(1.0, false);
    const rt::Canvas two = SceneAt(2.0, false);
    ASSERT_EQ(two.width(), one.width());
    ASSERT_EQ(two.height(), one.height());
    EXPECT_EQ(two.image().width(), one.image().width() * 2);
    EXPECT_EQ(two.image().height(), one.image().height() * 2);
    EXPECT_EQ(two.image().ratio(), 2.0);
    // Discs are drawn at device resolution: compared away from them.
    rt::Canvas oneLines = WhiteCanvas(coretest::kAreaWidth, coretest::kAreaHeight, 1.0);
    rt::Canvas twoLines = WhiteCanvas(coretest::kAreaWidth, coretest::kAreaHeight, 2.0);
    for (rt::Canvas* c : {&oneLines, &twoLines}) {
        c->drawStyle = 0;
        c->Line(0, 160.5f, 322, 160.5f, rt::PaletteRgb(12));
        c->Line(3.4f, 290.6f, 310.5f, 7.5f, rt::PaletteRgb(0));
        c->drawStyle = 4;
        c->Line(300.2f, 298, 12.7f, 40.4f, rt::PaletteRgb(1));
        c->foreColor = rt::PaletteRgb(9);
        c->PSet(30.5f, 30.5f);
    }
    EXPECT_TRUE(Doubled(oneLines.image()) == twoLines.image());
    // A line pixel is two device pixels wide, not a smeared grey.
    EXPECT_FALSE(coretest::PixelsOfColour(twoLines, rt::PaletteRgb(0)).empty());
    EXPECT_EQ(coretest::PixelsOfColour(twoLines, rt::PaletteRgb(0)).size(),
              coretest::PixelsOfColour(oneLines, rt::PaletteRgb(0)).size());
}

TEST(Ratio, RatioTwoMatchesOutsideTheTextsAndTheTextsAreDrawnAtTheRatio)
{
    auto text = coretest::NewFakeText();
    const rt::Canvas one = SceneAt(1.0);
    const rt::Canvas two = SceneAt(2.0, true, text);
    (void)two.image();
    const std::vector<coretest::FakeText::Drawn> names = text->drawn;
    ASSERT_EQ(names.size(), 4u);
    auto inName = [&names](int x, int y) {
        for (const coretest::FakeText::Drawn& n : names)
            if (x >= n.x && x < n.x + coretest::FakeText::kAdvance && y >= n.y && y < n.y + coretest::FakeText::kLineHeight)
                return true;
        return false;
    };
    for (const coretest::FakeText::Drawn& n : names)
        EXPECT_EQ(n.ratio, 2.0) << "drawn at device resolution";
    for (int y = 0; y < one.height(); ++y)
        for (int x = 0; x < one.width(); ++x) {
            if (inName(x, y))
                continue;
            ASSERT_TRUE(UniformBlock(two.image(), x, y)) << x << "," << y;
            ASSERT_EQ(two.PixelAt(x, y), one.PixelAt(x, y)) << x << "," << y;
        }
    // The axes sit where the ratio-one picture has them.
    EXPECT_EQ(two.PixelAt(240, 160), rt::PaletteRgb(12)); // 160.5 is row 160
    EXPECT_EQ(two.PixelAt(161, 20), rt::PaletteRgb(12));
}

TEST(Ratio, ChangingTheRatioKeepsTheDrawingAtItsLogicalPlace)
{
    rt::Canvas s = WhiteCanvas(coretest::kAreaWidth, coretest::kAreaHeight);
    s.Line(10, 20, 50, 20, rt::PaletteRgb(12));
    s.Resize(s.width(), s.height(), 2.0);
    EXPECT_EQ(s.PixelAt(10, 20), rt::PaletteRgb(12));
    EXPECT_EQ(s.PixelAt(50, 20), rt::PaletteRgb(12));
    EXPECT_EQ(s.PixelAt(30, 21), s.backColor);
}

struct ExtentCase {
    int logical;
    double ratio;
    int device;
};

const ExtentCase kExtents[] = {
    {323, 1.0, 323}, {323, 2.0, 646}, {323, 1.25, 404}, {323, 1.5, 485}, {299, 1.75, 524},
    {40, 2.5, 100},  {324, 3.0, 972}, {73, 1.1, 81},
};

TEST(Ratio, TheImageHasTheLogicalSizeTimesTheRatioRoundedUp)
{
    for (const ExtentCase& c : kExtents) {
        EXPECT_EQ(rt::DeviceExtent(c.logical, c.ratio), c.device) << c.logical << " at " << c.ratio;
        const rt::Canvas canvas = WhiteCanvas(c.logical, 10, c.ratio);
        EXPECT_EQ(canvas.image().width(), c.device);
    }
}

TEST(Ratio, AtAFractionalRatioALogicalPixelIsTheBlockBetweenItsScaledEdges)
{
    for (const double ratio : {1.25, 1.5, 1.75, 2.5}) {
        SCOPED_TRACE(ratio);
        rt::Canvas s = WhiteCanvas(12, 12, ratio);
        s.Line(0, 5, 11, 5, rt::PaletteRgb(12));
        s.foreColor = rt::PaletteRgb(9);
        s.PSet(7, 9);
        const rt::PixelImage& image = s.image();
        const int top = static_cast<int>(std::floor(5 * ratio));
        const int bottom = static_cast<int>(std::floor(6 * ratio));
        for (int row = 0; row < image.height(); ++row)
            for (int col = 0; col < image.width(); ++col) {
                const bool onLine = row >= top && row < bottom;
                const bool onPoint = col >= std::floor(7 * ratio) && col < std::floor(8 * ratio)
                    && row >= std::floor(9 * ratio) && row < std::floor(10 * ratio);
                const rt::Rgb expected = onLine ? rt::PaletteRgb(12) : onPoint ? rt::PaletteRgb(9) : rt::kWhite;
                ASSERT_EQ(image.At(col, row), expected) << col << "," << row;
            }
        // Sampled at the centre of its device pixels, every logical pixel reads back.
        for (int x = 0; x < 12; ++x)
            EXPECT_EQ(s.PixelAt(x, 5), rt::PaletteRgb(12)) << x;
        EXPECT_EQ(s.PixelAt(7, 9), rt::PaletteRgb(9));
    }
}

TEST(Ratio, ADiscsRingStaysOneLogicalPixelWide)
{
    const rt::Rgb ring = rt::PaletteRgb(4);
    const rt::Rgb fill = rt::PaletteRgb(10);
    rt::Canvas s = WhiteCanvas(20, 20, 2.0);
    s.fillStyle = 0;
    s.fillColor = fill;
    s.Circle(10, 10, 3, ring);
    // The device row through the centre: two ring pixels on either side of ten filled ones.
    std::string row;
    for (int col = 12; col < 30; ++col) {
        const rt::Rgb c = s.image().At(col, 20);
        row += c == ring ? 'o' : c == fill ? 'f' : '.';
    }
    EXPECT_EQ(row, "..oo" + std::string(10, 'f') + "oo..");
}

} // namespace
