// SPDX-License-Identifier: GPL-3.0-or-later
// A drawing list's start taken as a list of its own, and the test whether one list begins with
// another: what the undo history needs to move its snapshots onto a copy.
#include "DisplayFixture.h"

#include "display/Axes.h"

namespace {

class DrawingListTest : public DisplayTest {
protected:
    DrawingListTest()
    {
        program.state.showNames = kTrue;
        SetFigure({{-5, -2, 0}, {3, -4, 0}, {6, 4, 1.5f}}, QStringLiteral("@A-B-C-A"));
        ClearCanvas(program.state, cood);
        DrawGraph(Context());
    }
};

TEST_F(DrawingListTest, PrefixDrawsWhatTheListHadDrawnByThen)
{
    const rt::SurfaceState early = cood.State();
    program.figure.vertices[0].x = 1;
    DrawGraph(Context());
    const rt::DrawingList& all = cood.drawing();
    ASSERT_GT(all.size(), early.drawing.size());

    rt::SurfaceState moved = early;
    moved.drawing = all.Prefix(early.drawing.size());
    EXPECT_TRUE(moved.drawing.SharesOperationsWith(all));
    rt::Surface a;
    rt::Surface b;
    ConfigureCood(a);
    ConfigureCood(b);
    a.Restore(early);
    b.Restore(moved);
    EXPECT_TRUE(SameImage(a, b));

    // Drawing on from the prefix leaves the longer list intact.
    const QImage longer = cood.image();
    b.Line(0, 0, 300, 300, Qt::red);
    a.Line(0, 0, 300, 300, Qt::red);
    b.Resize(b.size(), 2.0); // drawn anew from its list, texts and all
    a.Resize(a.size(), 2.0);
    EXPECT_TRUE(SameImage(a, b));
    rt::Surface c;
    ConfigureCood(c);
    rt::SurfaceState whole = cood.State();
    c.Restore(whole);
    EXPECT_EQ(c.image(), longer);
}

TEST_F(DrawingListTest, BeginsWithComparesTheOperationsNotTheStorage)
{
    const rt::DrawingList first = cood.drawing();
    rt::Surface copy;
    ConfigureCood(copy);
    ClearCanvas(program.state, copy);
    DrawGraph(DrawingContext{program, copy, shiki, [] { return true; }});
    EXPECT_FALSE(copy.drawing().SharesOperationsWith(first));
    EXPECT_TRUE(copy.drawing().BeginsWith(first));
    EXPECT_TRUE(first.BeginsWith(first.Prefix(5)));
    copy.Line(1, 1, 2, 2, Qt::black);
    EXPECT_TRUE(copy.drawing().BeginsWith(first));
    EXPECT_FALSE(first.BeginsWith(copy.drawing())) << "longer";

    rt::Surface other;
    ConfigureCood(other);
    ClearCanvas(program.state, other);
    program.state.showNames = kFalse;
    DrawGraph(DrawingContext{program, other, shiki, [] { return true; }});
    EXPECT_FALSE(other.drawing().BeginsWith(first)) << "no names: a disc where a letter was";
    EXPECT_EQ(first.Prefix(-3).size(), 0);
    EXPECT_EQ(first.Prefix(first.size() + 10).size(), first.size());
}

} // namespace
