// SPDX-License-Identifier: GPL-3.0-or-later
// A drawing list's start taken as a list of its own, and the test whether one list begins with
// another, on the desktop's canvases: what the undo history needs to move its snapshots onto a
// copy.
#include "FigureCanvasFixture.h"

namespace {

using namespace desktop;

class DrawingListTest : public FigureCanvasTest {
protected:
    DrawingListTest()
    {
        program.state.showNames = kTrue;
        SetFigure({{-5, -2, 0}, {3, -4, 0}, {6, 4, 1.5f}}, u"@A-B-C-A");
        DrawAxes(program.state, cood);
        DrawGraph();
    }
};

TEST_F(DrawingListTest, PrefixDrawsWhatTheListHadDrawnByThen)
{
    const rt::CanvasState early = cood.State();
    program.figure.vertices[0].x = 1;
    DrawGraph();
    const rt::DrawingList& all = cood.drawing();
    ASSERT_GT(all.size(), early.drawing.size());

    rt::CanvasState moved = early;
    moved.drawing = all.Prefix(early.drawing.size());
    EXPECT_TRUE(moved.drawing.SharesOperationsWith(all));
    rt::Canvas a = NewDrawingArea();
    rt::Canvas b = NewDrawingArea();
    a.Restore(early);
    b.Restore(moved);
    EXPECT_TRUE(SameImage(a, b));

    // Drawing on from the prefix leaves the longer list intact.
    const QImage longer = ImageOf(cood);
    b.Line(0, 0, 300, 300, QColor(Qt::red).rgba());
    a.Line(0, 0, 300, 300, QColor(Qt::red).rgba());
    b.Resize(b.width(), b.height(), 2.0); // drawn anew from its list, texts and all
    a.Resize(a.width(), a.height(), 2.0);
    EXPECT_TRUE(SameImage(a, b));
    rt::Canvas c = NewDrawingArea();
    rt::CanvasState whole = cood.State();
    c.Restore(whole);
    EXPECT_EQ(ImageOf(c), longer);
}

TEST_F(DrawingListTest, BeginsWithComparesTheOperationsNotTheStorage)
{
    const rt::DrawingList first = cood.drawing();
    rt::Canvas copy = NewDrawingArea();
    DrawAxes(program.state, copy);
    DrawFigureOn(copy, program, true);
    EXPECT_FALSE(copy.drawing().SharesOperationsWith(first));
    EXPECT_TRUE(copy.drawing().BeginsWith(first));
    EXPECT_TRUE(first.BeginsWith(first.Prefix(5)));
    copy.Line(1, 1, 2, 2, rt::kBlack);
    EXPECT_TRUE(copy.drawing().BeginsWith(first));
    EXPECT_FALSE(first.BeginsWith(copy.drawing())) << "longer";

    rt::Canvas other = NewDrawingArea();
    DrawAxes(program.state, other);
    program.state.showNames = kFalse;
    DrawFigureOn(other, program, true);
    EXPECT_FALSE(other.drawing().BeginsWith(first)) << "no names: a disc where a letter was";
    EXPECT_EQ(first.Prefix(-3).size(), 0);
    EXPECT_EQ(first.Prefix(first.size() + 10).size(), first.size());
}

} // namespace
