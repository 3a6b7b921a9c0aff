// SPDX-License-Identifier: GPL-3.0-or-later
// Texts on a canvas: drawn by the front end when the image is read, in the list's order among
// the other operations, and at the image's ratio.
#include "CanvasFixture.h"

#include <limits>

namespace {

using coretest::FakeText;
using coretest::WhiteCanvas;

TEST(CanvasText, ATextIsDrawnOnlyWhenTheImageIsRead)
{
    auto text = coretest::NewFakeText();
    rt::Canvas c = WhiteCanvas(100, 40, 1.0, text);
    c.Print(u"お待ちください");
    EXPECT_TRUE(text->drawn.empty());
    c.Cls(); // a please-wait line cleared before anyone looked costs no drawing
    c.Print(u"A");
    EXPECT_TRUE(text->drawn.empty());
    (void)c.image();
    ASSERT_EQ(text->drawn.size(), 1u);
    EXPECT_EQ(text->drawn[0].text, u"A");
    (void)c.image();
    (void)c.PixelAt(0, 0);
    EXPECT_EQ(text->drawn.size(), 1u) << "drawn once";
}

TEST(CanvasText, PixelsDrawnAfterATextCoverItAndATextCoversWhatCameBefore)
{
    const rt::Rgb ink = rt::PaletteRgb(12);
    const rt::Rgb letters = rt::PaletteRgb(1);
    rt::Canvas c = WhiteCanvas(100, 40);
    c.Line(0, 5, 99, 5, ink); // under the text
    c.foreColor = letters;
    c.currentX = 10;
    c.currentY = 0;
    c.Print(u"AB"); // columns 10..25, rows 0..15
    c.Line(18, 0, 18, 39, ink); // over it
    EXPECT_EQ(c.PixelAt(5, 5), ink);
    EXPECT_EQ(c.PixelAt(12, 5), letters);
    EXPECT_EQ(c.PixelAt(18, 5), ink);
    EXPECT_EQ(c.PixelAt(17, 5), letters);
    EXPECT_EQ(c.PixelAt(30, 5), ink);

    // The same when the list is drawn anew, at another ratio.
    c.Resize(100, 40, 2.0);
    EXPECT_EQ(c.PixelAt(12, 5), letters);
    EXPECT_EQ(c.PixelAt(18, 5), ink);
    EXPECT_EQ(c.PixelAt(30, 5), ink);
}

TEST(CanvasText, TheLineHeightIsTheFrontEndsAndAskedOncePerFont)
{
    auto text = coretest::NewFakeText();
    rt::Canvas c = WhiteCanvas(100, 200, 1.0, text);
    c.SetFont(coretest::AreaFont());
    c.Print(u"A\r\nB\r\nC");
    c.Print(u"D");
    EXPECT_EQ(c.currentY, 4.0f * FakeText::kLineHeight);
    EXPECT_EQ(text->lineHeightQueries, 1);
    c.SetFont(rt::FontDescription{u"ＭＳ ゴシック", 14.25, true});
    EXPECT_EQ(c.LineHeight(), FakeText::kLineHeight);
    EXPECT_EQ(text->lineHeightQueries, 2);
}

TEST(CanvasText, EachTextKeepsTheFontItWasPrintedIn)
{
    const rt::FontDescription report{u"ＭＳ ゴシック", 14.25, true};
    auto text = coretest::NewFakeText();
    rt::Canvas c = WhiteCanvas(200, 100, 1.0, text);
    c.SetFont(coretest::AreaFont());
    c.Print(u"A");
    c.SetFont(report);
    c.Print(u"B");
    ASSERT_EQ(c.drawing().size(), 2);
    EXPECT_EQ(c.drawing().fontOf(c.drawing().at(0)), coretest::AreaFont());
    EXPECT_EQ(c.drawing().fontOf(c.drawing().at(1)), report);
    c.Resize(200, 100, 1.5);
    ASSERT_EQ(text->drawn.size(), 2u);
    EXPECT_EQ(text->drawn[0].font, coretest::AreaFont());
    EXPECT_EQ(text->drawn[1].font, report);
    EXPECT_EQ(text->drawn[1].y, FakeText::kLineHeight);
    EXPECT_EQ(text->drawn[1].ratio, 1.5);
}

TEST(CanvasText, NothingIsLaidOutThatCannotShow)
{
    auto text = coretest::NewFakeText();
    rt::Canvas c = WhiteCanvas(100, 40, 1.0, text);
    c.currentX = 100; // no room to the right
    c.Print(u"A");
    c.currentX = -3e8f; // beyond the exact range
    c.Print(u"B");
    c.currentY = std::numeric_limits<float>::infinity();
    c.Print(u"C");
    EXPECT_EQ(c.drawing().size(), 0);
    (void)c.image();
    EXPECT_TRUE(text->drawn.empty());
}

} // namespace
