// SPDX-License-Identifier: GPL-3.0-or-later
// A drawing list's start taken as a list of its own, and the test whether one list begins with
// another: what the undo history needs to move its snapshots onto a copy.
#include "CanvasFixture.h"

namespace {

using coretest::SameImage;
using coretest::SceneAt;
using coretest::WhiteCanvas;

class DrawingListTest : public ::testing::Test {
protected:
    rt::Canvas canvas = SceneAt(1.0);

    static rt::Canvas Area() { return WhiteCanvas(coretest::kAreaWidth, coretest::kAreaHeight); }
};

TEST_F(DrawingListTest, PrefixDrawsWhatTheListHadDrawnByThen)
{
    const rt::CanvasState early = canvas.State();
    coretest::DrawScene(canvas);
    const rt::DrawingList& all = canvas.drawing();
    ASSERT_GT(all.size(), early.drawing.size());

    rt::CanvasState moved = early;
    moved.drawing = all.Prefix(early.drawing.size());
    EXPECT_TRUE(moved.drawing.SharesOperationsWith(all));
    rt::Canvas a = Area();
    rt::Canvas b = Area();
    a.Restore(early);
    b.Restore(moved);
    EXPECT_TRUE(SameImage(a, b));

    // Drawing on from the prefix leaves the longer list intact.
    const rt::PixelImage longer = canvas.image();
    b.Line(0, 0, 300, 300, rt::PaletteRgb(12));
    a.Line(0, 0, 300, 300, rt::PaletteRgb(12));
    b.Resize(b.width(), b.height(), 2.0); // drawn anew from its list, texts and all
    a.Resize(a.width(), a.height(), 2.0);
    EXPECT_TRUE(SameImage(a, b));
    rt::Canvas c = Area();
    const rt::CanvasState whole = canvas.State();
    c.Restore(whole);
    EXPECT_EQ(c.image(), longer);
}

TEST_F(DrawingListTest, BeginsWithComparesTheOperationsNotTheStorage)
{
    const rt::DrawingList first = canvas.drawing();
    rt::Canvas copy = SceneAt(1.0);
    EXPECT_FALSE(copy.drawing().SharesOperationsWith(first));
    EXPECT_TRUE(copy.drawing().BeginsWith(first));
    EXPECT_TRUE(first.BeginsWith(first.Prefix(5)));
    copy.Line(1, 1, 2, 2, rt::kBlack);
    EXPECT_TRUE(copy.drawing().BeginsWith(first));
    EXPECT_FALSE(first.BeginsWith(copy.drawing())) << "longer";

    const rt::Canvas other = SceneAt(1.0, false);
    EXPECT_FALSE(other.drawing().BeginsWith(first)) << "no names: a disc where a letter was";
    EXPECT_EQ(first.Prefix(-3).size(), 0);
    EXPECT_EQ(first.Prefix(first.size() + 10).size(), first.size());
}

TEST_F(DrawingListTest, TextsDifferByTheirWordsAndTheirFonts)
{
    const auto printed = [](std::u16string_view text, const rt::FontDescription& font) {
        rt::Canvas c = WhiteCanvas(100, 40);
        c.SetFont(font);
        c.Print(text);
        return c.drawing();
    };
    const rt::FontDescription font = coretest::AreaFont();
    EXPECT_TRUE(printed(u"A", font).BeginsWith(printed(u"A", font)));
    EXPECT_FALSE(printed(u"A", font).BeginsWith(printed(u"B", font)));
    EXPECT_FALSE(printed(u"A", font).BeginsWith(printed(u"A", rt::FontDescription{u"System", 13.5, false})));
    EXPECT_FALSE(printed(u"A", font).BeginsWith(printed(u"A", rt::FontDescription{u"System", 12, true})));
}

TEST_F(DrawingListTest, AppendingToAnEarlierCopyLeavesTheLongerOneAsItWas)
{
    const rt::DrawingList longer = canvas.drawing();
    rt::DrawingList earlier = longer.Prefix(3);
    rt::DrawingOp point;
    point.kind = rt::DrawingOp::Kind::Point;
    point.x1 = 5;
    earlier.Append(point);
    EXPECT_FALSE(earlier.SharesOperationsWith(longer)) << "a copy of its own part";
    EXPECT_EQ(earlier.size(), 4);
    EXPECT_EQ(earlier.at(3).kind, rt::DrawingOp::Kind::Point);
    EXPECT_TRUE(canvas.drawing().BeginsWith(longer));
    EXPECT_TRUE(longer.BeginsWith(earlier.Prefix(3)));
    EXPECT_EQ(longer.size(), canvas.drawing().size());
}

TEST_F(DrawingListTest, EachTextKeepsItsFontThroughCopiesAndCompaction)
{
    const rt::FontDescription report{u"ＭＳ ゴシック", 14.25, true};
    const rt::FontDescription controls{u"ＭＳ Ｐゴシック", 9, false};
    rt::Canvas c = WhiteCanvas(64, 48);
    c.SetFont(coretest::AreaFont());
    c.Print(u"A");
    c.SetFont(report);
    c.Print(u"B");
    const rt::DrawingList two = c.drawing();

    // A copy of the start goes on in a third font; the longer list keeps its own.
    rt::DrawingList other = two.Prefix(1);
    rt::DrawingOp text;
    text.kind = rt::DrawingOp::Kind::Text;
    other.AppendText(text, u"C", controls);
    EXPECT_EQ(other.fontOf(other.at(0)), coretest::AreaFont());
    EXPECT_EQ(other.fontOf(other.at(1)), controls);
    EXPECT_EQ(two.fontOf(two.at(1)), report);
    EXPECT_FALSE(other.BeginsWith(two));

    // Compacted: the texts kept keep their fonts.
    c.SetFont(coretest::AreaFont());
    for (size_t i = 0; i < rt::DrawingList::kMostOps; ++i)
        c.PSet(static_cast<float>(i % 64), 40);
    c.currentY = 10;
    c.Print(u"D");
    c.SetFont(report);
    c.Print(u"E");
    const rt::DrawingList& kept = c.drawing();
    ASSERT_FALSE(kept.base().isNull());
    const rt::DrawingOp& d = kept.at(kept.size() - 2);
    const rt::DrawingOp& e = kept.at(kept.size() - 1);
    EXPECT_EQ(kept.textOf(d).text, u"D");
    EXPECT_EQ(kept.fontOf(d), coretest::AreaFont());
    EXPECT_EQ(kept.textOf(e).text, u"E");
    EXPECT_EQ(kept.fontOf(e), report);
}

TEST_F(DrawingListTest, ClearLeavesNothingAndNoBase)
{
    rt::DrawingList list = canvas.drawing();
    EXPECT_FALSE(list.isEmpty());
    list.Clear();
    EXPECT_TRUE(list.isEmpty());
    EXPECT_EQ(list.size(), 0);
    EXPECT_TRUE(list.base().isNull());
    EXPECT_GT(canvas.drawing().size(), 0) << "the canvas keeps its own";
}

} // namespace
