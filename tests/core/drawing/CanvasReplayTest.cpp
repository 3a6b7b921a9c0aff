// SPDX-License-Identifier: GPL-3.0-or-later
// The canvas's list of what it drew since its last clear: the picture drawn anew at another
// ratio, snapshots put back, and the list kept bounded in a long run.
#include "CanvasFixture.h"

namespace {

using coretest::SameImage;
using coretest::SceneAt;
using coretest::WhiteCanvas;

// Tests that a canvas can rebuild its picture from the list of operations it has recorded. A
// change of ratio draws the list anew, Cls empties it, and State and Restore carry the picture
// together with the pen settings. When the list reaches kMostOps its older half is merged into a
// base image, and from then on a redraw starts with that base and adds the remaining operations.
// The last three tests fill the list on purpose to force this and check that no pixel and no later
// text is lost.
TEST(CanvasReplay, ANewRatioDrawsThePictureAsIfItHadBeenDrawnAtThatRatio)
{
    for (const double ratio : {2.0, 1.5, 3.0, 1.25}) {
        SCOPED_TRACE(ratio);
        const rt::Canvas drawnThere = SceneAt(ratio);
        rt::Canvas changed = SceneAt(1.0);
        changed.Resize(coretest::kAreaWidth, coretest::kAreaHeight, ratio);
        // The whole image is compared with a scene drawn at that ratio from the start; enlarging
        // the old pixels would not give the same lines.
        EXPECT_TRUE(changed.image() == drawnThere.image());
        EXPECT_EQ(changed.image().ratio(), ratio);
        // Going back must be free of loss too, so the operations may not be altered by having been
        // drawn at another ratio.
        changed.Resize(coretest::kAreaWidth, coretest::kAreaHeight, 1.0);
        const rt::Canvas atOne = SceneAt(1.0);
        EXPECT_TRUE(changed.image() == atOne.image()) << "and back at ratio 1";
    }
}

TEST(CanvasReplay, TheListHoldsTheDrawingSinceTheLastClear)
{
    rt::Canvas c = SceneAt(1.0);
    EXPECT_GT(c.drawing().size(), 0);
    int texts = 0;
    // Adds 1 for each operation of kind Text, since the comparison converts to 0 or 1.
    for (int i = 0; i < c.drawing().size(); ++i)
        texts += c.drawing().at(i).kind == rt::DrawingOp::Kind::Text;
    EXPECT_EQ(texts, 4); // the four vertex names
    c.Cls();
    EXPECT_TRUE(c.drawing().isEmpty());
}

TEST(CanvasReplay, APutBackStateShowsItsPictureAndDrawsOnFromItsPen)
{
    rt::Canvas c = WhiteCanvas(coretest::kAreaWidth, coretest::kAreaHeight);
    c.Line(10, 10, 50, 20, rt::PaletteRgb(4));
    const rt::CanvasState first = c.State();
    const rt::PixelImage firstImage = c.image();

    // Changed after the first state was taken, so that putting that state back has a colour to
    // undo.
    c.foreColor = rt::PaletteRgb(9);
    c.Line(60, 60, 90, 100, rt::PaletteRgb(2));
    const rt::CanvasState second = c.State();
    const rt::PixelImage secondImage = c.image();

    c.Restore(first);
    EXPECT_TRUE(c.image() == firstImage);
    // The line ended at (50, 20), and the pen position comes back with the picture.
    EXPECT_EQ(c.currentX, 50.0f);
    EXPECT_EQ(c.foreColor, first.foreColor);

    // Drawing on from the earlier state leaves the later snapshot as it was.
    c.LineTo(5, 200, rt::PaletteRgb(1));
    c.Restore(second);
    EXPECT_TRUE(c.image() == secondImage);
    EXPECT_EQ(c.foreColor, rt::PaletteRgb(9));
}

TEST(CanvasReplay, APutBackStateBringsBackEveryPenSettingAndTheFont)
{
    rt::Canvas c = WhiteCanvas();
    c.currentX = 3.5f;
    c.currentY = 7.25f;
    c.foreColor = rt::PaletteRgb(2);
    // Set without a Cls, so this canvas still shows white while its state already holds the new
    // back colour. The pixel check at the end relies on that difference.
    c.backColor = rt::PaletteRgb(14);
    c.drawStyle = 3;
    c.drawMode = 7;
    c.fillStyle = 0;
    c.fillColor = rt::PaletteRgb(5);
    c.SetFont(coretest::AreaFont());
    const rt::CanvasState state = c.State();

    rt::Canvas other = WhiteCanvas();
    // Restored into a separate canvas, which shows that the state itself carries all these values
    // and does not depend on the canvas it came from.
    other.Restore(state);
    EXPECT_EQ(other.currentX, 3.5f);
    EXPECT_EQ(other.currentY, 7.25f);
    EXPECT_EQ(other.foreColor, rt::PaletteRgb(2));
    EXPECT_EQ(other.backColor, rt::PaletteRgb(14));
    EXPECT_EQ(other.drawStyle, 3);
    EXPECT_EQ(other.drawMode, 7);
    EXPECT_EQ(other.fillStyle, 0);
    EXPECT_EQ(other.fillColor, rt::PaletteRgb(5));
    EXPECT_EQ(other.font(), coretest::AreaFont());
    // Drawn anew on the state's back colour.
    EXPECT_EQ(other.PixelAt(0, 0), rt::PaletteRgb(14));
}

TEST(CanvasReplay, ALongRunKeepsTheListBoundedAndThePictureExact)
{
    rt::Canvas kept = WhiteCanvas(64, 48);
    // Each point adds one operation, so the limit is passed and the list has to be merged into a
    // base at least once.
    const int points = static_cast<int>(rt::DrawingList::kMostOps) + 1000;
    for (int i = 0; i < points; ++i) {
        kept.foreColor = rt::PaletteRgb(i % 16);
        kept.PSet(static_cast<float>(i % 64), static_cast<float>((i / 64) % 48));
    }
    EXPECT_LE(static_cast<size_t>(kept.drawing().size()), rt::DrawingList::kMostOps);
    EXPECT_FALSE(kept.drawing().base().isNull());

    // At ratio 1 the compacted part is exact: the whole picture equals one drawn straight.
    rt::PixelImage straight(64, 48);
    straight.Fill(rt::kWhite);
    // Point 130, for example, falls on x 2, y 2 with colour 2. The places repeat after 64 * 48 =
    // 3072 points, and as that is a multiple of 16 a repeated place gets its old colour again.
    for (int i = 0; i < points; ++i)
        straight.MutableRow((i / 64) % 48)[i % 64] = rt::PaletteRgb(i % 16);
    const rt::PixelImage before = kept.image();
    EXPECT_TRUE(before == straight);
    // The trip to ratio 2 and back forces a redraw; without it the check would only look at pixels
    // that were there before.
    kept.Resize(64, 48, 2.0);
    kept.Resize(64, 48, 1.0);
    EXPECT_TRUE(kept.image() == straight) << "drawn anew from the base and the later operations";
}

TEST(CanvasReplay, ACompactedBaseAtAnotherRatioIsDrawnInTheBlocksOfItsLogicalPixels)
{
    rt::Canvas kept = WhiteCanvas(64, 48);
    const int points = static_cast<int>(rt::DrawingList::kMostOps) + 10;
    for (int i = 0; i < points; ++i) {
        kept.foreColor = rt::PaletteRgb(i % 16);
        kept.PSet(static_cast<float>(i % 64), static_cast<float>((i / 64) % 48));
    }
    // Without a base the loop below would test ordinary points only.
    ASSERT_FALSE(kept.drawing().base().isNull());
    const rt::PixelImage atOne = kept.image();
    for (const double ratio : {2.0, 1.5, 1.25}) {
        SCOPED_TRACE(ratio);
        // The ratios follow one another with no return to 1, so a loss from one step would show in
        // the next.
        kept.Resize(64, 48, ratio);
        // Every device pixel shows the logical pixel whose block holds it, as a line there would.
        const rt::PixelImage& image = kept.image();
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 64; ++x) {
                // A logical pixel covers the device pixels from floor(x * ratio) up to, but not
                // including, floor((x + 1) * ratio). At 1.25 pixel 3 covers columns 3 and 4, pixel
                // 0 only column 0, and neighbouring blocks meet without a gap or overlap.
                const int x0 = static_cast<int>(std::floor(x * ratio));
                const int x1 = static_cast<int>(std::floor((x + 1) * ratio));
                const int y0 = static_cast<int>(std::floor(y * ratio));
                const int y1 = static_cast<int>(std::floor((y + 1) * ratio));
                for (int row = y0; row < y1; ++row)
                    for (int col = x0; col < x1; ++col)
                        ASSERT_EQ(image.At(col, row), atOne.At(x, y)) << x << "," << y;
            }
    }
}

TEST(CanvasReplay, CompactingKeepsTheTextsOfTheLaterHalf)
{
    // The test keeps its own pointer to the text service so that it can read which texts the
    // canvas asks for.
    auto text = coretest::NewFakeText();
    rt::Canvas kept = WhiteCanvas(64, 48, 1.0, text);
    // With the "A" printed first this makes exactly kMostOps operations, so the next one is the
    // first that finds the list full.
    const int points = static_cast<int>(rt::DrawingList::kMostOps) - 1;
    kept.Print(u"A"); // goes into the base
    for (int i = 0; i < points; ++i)
        kept.PSet(static_cast<float>(i % 64), 40);
    kept.currentY = 20;
    kept.Print(u"B"); // the list is full: its older half goes into the base first
    kept.currentY = 30;
    kept.Print(u"C");
    ASSERT_FALSE(kept.drawing().base().isNull());
    const rt::DrawingList& list = kept.drawing();
    std::u16string texts;
    for (int i = 0; i < list.size(); ++i)
        if (list.at(i).kind == rt::DrawingOp::Kind::Text)
            texts += list.textOf(list.at(i)).text;
    EXPECT_EQ(texts, u"BC");
    // Texts drawn so far are counted first, because the service's record keeps growing and only
    // the additions belong to the redraw.
    const size_t drawnBefore = text->drawn.size();
    kept.Resize(64, 48, 2.0);
    // "A" is now part of the base's pixels, so it must not be drawn as text again. The check is an
    // ASSERT because the lines below index the two new entries.
    ASSERT_EQ(text->drawn.size(), drawnBefore + 2) << "only the kept texts are drawn anew";
    EXPECT_EQ(text->drawn[drawnBefore].text, u"B");
    EXPECT_EQ(text->drawn[drawnBefore + 1].text, u"C");
}

} // namespace
