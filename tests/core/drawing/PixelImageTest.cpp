// SPDX-License-Identifier: GPL-3.0-or-later
// Pixel images are values: a copy keeps what it saw however the other is drawn on.
#include "CanvasFixture.h"

namespace {

TEST(PixelImage, ACopyKeepsItsPixelsWhenTheOtherIsWritten)
{
    rt::PixelImage a(4, 3, 2.0);
    a.Fill(rt::kWhite);
    const rt::PixelImage b = a;
    EXPECT_TRUE(b.SharesPixelsWith(a));
    a.MutableRow(1)[2] = rt::kBlack;
    EXPECT_FALSE(b.SharesPixelsWith(a));
    EXPECT_EQ(b.At(2, 1), rt::kWhite);
    EXPECT_EQ(a.At(2, 1), rt::kBlack);
    EXPECT_EQ(a.At(1, 1), rt::kWhite) << "the rest copied";

    rt::PixelImage c = b;
    c.Fill(rt::PaletteRgb(1));
    EXPECT_EQ(b.At(0, 0), rt::kWhite);
    EXPECT_EQ(c.At(3, 2), rt::PaletteRgb(1));
}

TEST(PixelImage, EqualImagesHaveTheSameSizeAndPixels)
{
    rt::PixelImage a(3, 2, 1.0);
    a.Fill(rt::kWhite);
    rt::PixelImage b(3, 2, 2.0);
    b.Fill(rt::kWhite);
    EXPECT_TRUE(a == b) << "the ratio is not compared";
    b.MutableRow(0)[0] = rt::kBlack;
    EXPECT_FALSE(a == b);
    rt::PixelImage wide(6, 1, 1.0);
    wide.Fill(rt::kWhite);
    EXPECT_FALSE(a == wide);
    EXPECT_TRUE(rt::PixelImage() == rt::PixelImage());
    EXPECT_FALSE(rt::PixelImage() == a);
    EXPECT_EQ(a.sizeInBytes(), 3u * 2u * 4u);
}

// A picture taken from the canvas (for a worksheet, an undo, a test) is a snapshot: drawing on
// or resizing the canvas afterwards leaves it as it was.
TEST(PixelImage, ATakenCanvasImageIsASnapshot)
{
    rt::Canvas c = coretest::WhiteCanvas(40, 30);
    c.Line(0, 3, 39, 3, rt::PaletteRgb(12));
    const rt::PixelImage taken = c.image();
    c.Line(0, 9, 39, 9, rt::PaletteRgb(12));
    c.Resize(40, 30, 2.0);
    c.Resize(40, 30, 1.0);
    c.Cls();
    EXPECT_EQ(taken.At(5, 3), rt::PaletteRgb(12));
    EXPECT_EQ(taken.At(5, 9), rt::kWhite);
    EXPECT_EQ(c.image().At(5, 3), rt::kWhite);
}

TEST(PixelImage, AnImageNobodyElseHoldsIsWrittenInPlace)
{
    rt::Canvas c = coretest::WhiteCanvas(40, 30);
    const rt::Rgb* before = c.image().pixels();
    c.Line(0, 3, 39, 3, rt::PaletteRgb(12));
    c.Cls();
    c.PSet(4, 4);
    EXPECT_EQ(c.image().pixels(), before);
}

} // namespace
