// SPDX-License-Identifier: GPL-3.0-or-later
// Rendering at a device pixel ratio with the desktop's fonts: the same logical picture, drawn
// with device pixels.
#include "FigureCanvasFixture.h"

#include "platform/ui/Fonts.h"

#include <QFontMetrics>

namespace {

using namespace desktop;

class HighDpiTest : public FigureCanvasTest {
protected:
    // Draws the triangle figure without names and circles on a drawing area at ratio.
    void DrawAt(rt::Canvas& surface, qreal ratio, bool withAxes)
    {
        surface.Resize(kDrawingAreaWidth, kDrawingAreaHeight, ratio);
        surface.Cls();
        if (withAxes)
            DrawAxes(program.state, surface);
        SetFigure({{-5, -2, 0}, {3, -4, 0}, {6, 4, 1.5f}, {-2, 6, -3}}, u"@A-B-C-A@D");
        program.state.showNames = kFalse;
        circlesOn = false;
        DrawFigureOn(surface, program, circlesOn);
    }

    // Whether the device block of a logical pixel has one colour.
    static bool UniformBlock(const QImage& image, int x, int y)
    {
        const QRgb c = image.pixel(2 * x, 2 * y);
        return image.pixel(2 * x + 1, 2 * y) == c && image.pixel(2 * x, 2 * y + 1) == c
            && image.pixel(2 * x + 1, 2 * y + 1) == c;
    }
};

TEST_F(HighDpiTest, RatioTwoLinesArePixelDoubledRatioOneLines)
{
    rt::Canvas one = NewDrawingArea();
    rt::Canvas two = NewDrawingArea();
    DrawAt(one, 1.0, false);
    DrawAt(two, 2.0, false);

    EXPECT_EQ(SizeOf(two), SizeOf(one));
    EXPECT_EQ(ImageOf(two).size(), ImageOf(one).size() * 2);
    EXPECT_EQ(ImageOf(two).devicePixelRatio(), 2.0);
    QImage doubled = ImageOf(one).scaled(ImageOf(one).size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    doubled.setDevicePixelRatio(2.0);
    EXPECT_TRUE(doubled == ImageOf(two));
    // A line pixel is two device pixels wide, not a smeared grey.
    EXPECT_FALSE(PixelsOfColour(two, rt::PaletteColour(0)).empty());
    EXPECT_EQ(PixelsOfColour(two, rt::PaletteColour(0)).size(), PixelsOfColour(one, rt::PaletteColour(0)).size());
}

TEST_F(HighDpiTest, RatioTwoAxesMatchOutsideTheLabelsAndTheLabelsAreDrawnAtDeviceResolution)
{
    rt::Canvas one = NewDrawingArea();
    rt::Canvas two = NewDrawingArea();
    DrawAt(one, 1.0, true);
    DrawAt(two, 2.0, true);

    // The label boxes of the three-dimensional axes.
    const QFontMetrics metrics(rt::ClassicFont(one.font()));
    const int h = metrics.height();
    const QRect labels[] = {
        {149, 160, 30, h}, {235, 160, 30, h}, {149, 72, 30, h}, {115, 170, 30, h},
        {304, 152, 30, h}, {149, 0, 30, h},   {45, 206, 30, h},
    };
    auto inLabel = [&](int x, int y) {
        for (const QRect& r : labels)
            if (r.contains(x, y))
                return true;
        return false;
    };
    const QImage twoImage = ImageOf(two);
    int nonUniformInLabels = 0;
    for (int y = 0; y < one.height(); ++y)
        for (int x = 0; x < one.width(); ++x) {
            if (inLabel(x, y)) {
                if (!UniformBlock(twoImage, x, y))
                    ++nonUniformInLabels;
                continue;
            }
            ASSERT_TRUE(UniformBlock(twoImage, x, y)) << x << "," << y;
            ASSERT_EQ(PixelAt(two, x, y), PixelAt(one, x, y)) << x << "," << y;
        }
    // Letters carry detail finer than a logical pixel: not an enlarged ratio-one copy.
    EXPECT_GT(nonUniformInLabels, 20);
    // The axes and ticks themselves sit where the ratio-one picture has them.
    EXPECT_EQ(PixelAt(two, 240, 158), rt::PaletteColour(1));
    EXPECT_EQ(PixelAt(two, 125, 173), rt::PaletteColour(1));
    EXPECT_EQ(PixelAt(two, 300, 160), rt::PaletteColour(12));
}

TEST_F(HighDpiTest, ChangingTheRatioKeepsTheDrawingAtItsLogicalPlace)
{
    rt::Canvas s = NewDrawingArea();
    s.Line(10, 20, 50, 20, rt::PaletteRgb(12));
    s.Resize(s.width(), s.height(), 2.0);
    EXPECT_EQ(PixelAt(s, 10, 20), rt::PaletteColour(12));
    EXPECT_EQ(PixelAt(s, 50, 20), rt::PaletteColour(12));
    EXPECT_EQ(PixelAt(s, 30, 21), BackColour(s));
}

} // namespace
