// SPDX-License-Identifier: GPL-3.0-or-later
// DrawGraph as a run: names and circles by the switches, clearing, the report panel during and
// after the drawing, the busy pointer, the yields, and a drawing while a handler inside a yield
// changes the figure, the view or the switches, or draws again; and the clear to the axes.
#include "FigureRunsFixture.h"

#include "core/display/ReportPanel.h"
#include "core/model/Messages.h"

#include <algorithm>

namespace {

using coretest::Box;
using coretest::PixelsOfColour;
using coretest::SameImage;

const rt::Rgb kBlack = rt::PaletteRgb(0);
const rt::Rgb kNameColour = rt::PaletteRgb(9);

class DrawFigureTest : public coretest::FigureRunsTest {
protected:
    DrawFigureTest()
    {
        // Four vertices away from the axes and the labels; slot 25 ("Z") stays at the origin.
        SetFigure({{-5, -3, 0}, {3, -5, 0}, {6, 4, 0}, {-2, 6, 0}}, std::u16string());
        State().showNames = kFalse;
        State().showCircles = kFalse;
    }

    void MoveAll(float dx, float dy)
    {
        for (int i = 0; i < 4; ++i) {
            Figure().vertices[static_cast<size_t>(i)].x += dx;
            Figure().vertices[static_cast<size_t>(i)].y += dy;
        }
    }
};

TEST_F(DrawFigureTest, CirclesTakeColourIModFifteenAndCoverLineEndsAndLetters)
{
    for (int i = 0; i < 16; ++i)
        Figure().vertices[static_cast<size_t>(i)] = {static_cast<float>(-8 + 4 * (i % 4)),
                                                     static_cast<float>(7 - 4 * (i / 4)), 0};
    Figure().vertexCount = 16;
    Figure().wire = u"@A-B-F";
    State().showNames = kTrue;
    State().showCircles = kTrue;
    Draw();
    for (int i = 0; i < 16; ++i) {
        const coretest::Pixel c = WholePixelOf(i);
        const rt::Rgb colour = rt::PaletteRgb(i % 15);
        EXPECT_EQ(Area().PixelAt(c.x, c.y), colour) << i;         // fill over the line end and letter corner
        EXPECT_EQ(Area().PixelAt(c.x + 3, c.y), colour) << i;     // ring
        EXPECT_EQ(Area().PixelAt(c.x + 1, c.y + 1), colour) << i; // fill
        EXPECT_NE(Area().PixelAt(c.x - 3, c.y - 3), colour) << i; // outside the disc
    }
    EXPECT_EQ(Area().PixelAt(static_cast<int>(PixelOf(15).x), static_cast<int>(PixelOf(15).y)), kBlack);
    EXPECT_EQ(Area().fillStyle, 0);
}

TEST_F(DrawFigureTest, EmptyWireStillDrawsNamesAndCircles)
{
    Figure().wire.clear();
    State().showNames = kTrue;
    State().showCircles = kTrue;
    Draw();
    for (int i = 0; i < 4; ++i) {
        const coretest::Pixel c = WholePixelOf(i);
        EXPECT_EQ(Area().PixelAt(c.x, c.y), rt::PaletteRgb(i)) << i;
        EXPECT_FALSE(PixelsOfColour(Area(), kNameColour, Box(c.x, c.y, 20, 20)).empty()) << i;
    }
    EXPECT_EQ(BlackBetween(0, 1), 0);
    EXPECT_EQ(script.yields, 1); // the please-wait line's alone
}

TEST_F(DrawFigureTest, NoVerticesDrawsNoNamesOrCirclesButTheWireStillDraws)
{
    Figure().vertexCount = 0;
    Figure().wire = u"@A-B";
    State().showNames = kTrue;
    State().showCircles = kTrue;
    Draw();
    ExpectPoint(0);
    ExpectLine(0, 1);
    EXPECT_TRUE(SameImage(Area(), expected));
    EXPECT_TRUE(PixelsOfColour(Area(), kNameColour).empty());
}

TEST_F(DrawFigureTest, AWireLetterBeyondTheCountDrawsFromTheSlot)
{
    // Slot 6 (G) keeps a point of an older, larger figure.
    Figure().vertices[6] = {7, -7, 0};
    Figure().wire = u"@A-G-B";
    Draw();
    ExpectPoint(0);
    ExpectLine(0, 6);
    ExpectLine(6, 1);
    EXPECT_TRUE(SameImage(Area(), expected));
    // The record keeps that slot with the position, so that a redrawing finds it.
    ASSERT_EQ(Record().size(), 1);
    ASSERT_EQ(Record().last().vertices.size(), 7u);
    EXPECT_EQ(Record().last().vertices[6], (Vertex{7, -7, 0}));
    EXPECT_EQ(Record().last().vertexCount, 4);
}

TEST_F(DrawFigureTest, ClearPreviousKeepsOnlyTheLastCopy)
{
    Figure().wire = u"@A-B-C-A";
    Draw();
    MoveAll(1, 0);
    Draw();
    ExpectPoint(0);
    ExpectLine(0, 1);
    ExpectLine(1, 2);
    ExpectLine(2, 0);
    EXPECT_FALSE(SameImage(Area(), expected)); // the first copy is still there

    State().clearPrevious = kTrue;
    MoveAll(1, 0);
    Area().PSet(5, 5);
    script.yields = 0;
    Draw();
    DrawAxes(State(), expected);
    ExpectPoint(0);
    ExpectLine(0, 1);
    ExpectLine(1, 2);
    ExpectLine(2, 0);
    EXPECT_TRUE(SameImage(Area(), expected));
    // The please-wait line's yield, the oblique axes' one, then one for every wire character.
    EXPECT_EQ(script.yields, 1 + 1 + 8);
    // The clear began a new record: the last copy is all it holds.
    EXPECT_EQ(Record().size(), 1);
}

TEST_F(DrawFigureTest, PleaseWaitLineOnRowOneWhileDrawingAndAnEmptyPanelAfter)
{
    rt::Canvas waitPanel = coretest::ReportPanelLike(session);
    PrintOnPanel(waitPanel, 0, 1, msg::kPleaseWait);
    const rt::Canvas emptyPanel = coretest::ReportPanelLike(session);

    Figure().wire = u"@A-B-C";
    Panel().Print(u"平行移動( 1, 0, 0)");
    int waitShown = 0;
    int busy = 0;
    script.atYield = [&] {
        if (SameImage(Panel(), waitPanel))
            ++waitShown;
        if (observer.busy)
            ++busy;
    };
    Draw();
    // One yield in the please-wait step, then one for every wire character.
    EXPECT_EQ(script.yields, 1 + 6);
    EXPECT_EQ(waitShown, 7);
    EXPECT_EQ(busy, 6); // the pointer turns busy right after the please-wait yield
    EXPECT_TRUE(SameImage(Panel(), emptyPanel));
    EXPECT_EQ(Panel().currentX, 0.0f);
    EXPECT_EQ(Panel().currentY, 0.0f);
    EXPECT_FALSE(observer.busy);
    EXPECT_EQ(observer.changes, (std::vector<bool>{true, false}));
    EXPECT_EQ(observer.drawn, 1);
}

TEST_F(DrawFigureTest, WireShortenedInsideAYieldEndsThePenPass)
{
    // "@A-B-C-D-A": after the yield of position 4 (B) the wire is only "@A-B"; positions 5 to 10
    // lie past its end, read as empty and draw nothing.
    Figure().wire = u"@A-B-C-D-A";
    script.atYield = [&] {
        if (script.yields == 1 + 4)
            Figure().wire = u"@A-B";
    };
    Draw();
    EXPECT_EQ(script.yields, 1 + 10); // the length was taken once
    ExpectPoint(0);
    ExpectLine(0, 1);
    EXPECT_TRUE(SameImage(Area(), expected));
}

TEST_F(DrawFigureTest, EveryCharacterIsReadFromTheWireAsItIsNow)
{
    // After position 4 the wire becomes "@A-B@D-C-A": positions 5 to 10 now read "@D-C-A" ...
    // and "@A-B" is lengthened to more than its first length, which is never read.
    Figure().wire = u"@A-B-C-D-A";
    script.atYield = [&] {
        if (script.yields == 1 + 4)
            Figure().wire = u"@A-B@D-C-A-B-C";
    };
    Draw();
    EXPECT_EQ(script.yields, 1 + 10);
    ExpectPoint(0);
    ExpectLine(0, 1);
    ExpectPoint(3);
    ExpectLine(3, 2);
    ExpectLine(2, 0);
    EXPECT_TRUE(SameImage(Area(), expected));
}

TEST_F(DrawFigureTest, AViewChosenInsideAYieldDrawsTheRestOfThePenPassInIt)
{
    // B and C stand off the plane: the oblique view draws them elsewhere than the flat one.
    Figure().vertices[1].z = 2;
    Figure().vertices[2].z = -3;
    Figure().wire = u"@A-B-C";
    const PixelPoint obliqueA = PixelOf(0);
    script.atYield = [&] {
        if (script.yields == 1 + 3) // after "@A-"
            State().displayMode = 2;
    };
    Draw();
    ASSERT_EQ(State().displayMode, 2);
    expected.foreColor = kBlack;
    expected.PSet(obliqueA.x, obliqueA.y);
    expected.LineTo(PixelOf(1).x, PixelOf(1).y, kBlack);
    expected.LineTo(PixelOf(2).x, PixelOf(2).y, kBlack);
    EXPECT_TRUE(SameImage(Area(), expected));
}

TEST_F(DrawFigureTest, TheNamesAndCirclesSwitchesAreReadWhenTheirTurnComes)
{
    // Chosen inside the last yield of the pen pass, before the names and circles are drawn.
    Figure().wire = u"@A";
    script.atYield = [&] {
        if (script.yields == 1 + 2) {
            State().showNames = kTrue;
            State().showCircles = kTrue;
        }
    };
    Draw();
    for (int i = 0; i < 4; ++i) {
        const coretest::Pixel c = WholePixelOf(i);
        EXPECT_EQ(Area().PixelAt(c.x, c.y), rt::PaletteRgb(i)) << i;
        EXPECT_FALSE(PixelsOfColour(Area(), kNameColour, Box(c.x, c.y, 20, 20)).empty()) << i;
    }
}

TEST_F(DrawFigureTest, DrawingEnteredAgainFromAYieldRunsToItsEndAndTheOuterGoesOn)
{
    Figure().wire = u"@A-B-C";
    int outerYields = 0;
    int innerYields = 0;
    int depth = 0;
    int deepest = 0;
    std::vector<bool> pointerAfterInner;
    bool innerDone = false;
    script.atYield = [&] {
        ++depth;
        deepest = std::max(deepest, depth);
        ++outerYields;
        if (innerDone)
            pointerAfterInner.push_back(observer.busy);
        if (outerYields == 1 + 2) {
            // Another click arrives: the figure moves and is drawn again.
            MoveAll(0, 1);
            coretest::StepScript inner;
            inner.atYield = [&] {
                ++depth;
                deepest = std::max(deepest, depth);
                ++innerYields;
                --depth;
            };
            inner.Take(DrawFigure(session, PositionKind::Display));
            innerDone = true;
        }
        --depth;
    };
    Draw();
    EXPECT_EQ(outerYields, 1 + 6);
    EXPECT_EQ(innerYields, 1 + 6);
    EXPECT_EQ(deepest, 2);
    // The inner drawing set the pointer back although the outer one still ran.
    ASSERT_FALSE(pointerAfterInner.empty());
    for (bool busy : pointerAfterInner)
        EXPECT_FALSE(busy);
    EXPECT_EQ(observer.changes, (std::vector<bool>{true, true, false, false}));

    // The outer drawing set point A before the inner one ran, with the old coordinates. The
    // inner drawing put A, A-B and B-C of the moved figure and left the current point on C;
    // the outer one then went on with "-B-C" on the moved figure: C-B and B-C, the same pixels.
    MoveAll(0, -1);
    ExpectPoint(0);
    MoveAll(0, 1);
    ExpectPoint(0);
    ExpectLine(0, 1);
    ExpectLine(1, 2);
    EXPECT_TRUE(SameImage(Area(), expected));
    EXPECT_TRUE(SameImage(Panel(), coretest::ReportPanelLike(session)));
}

TEST_F(DrawFigureTest, ClearDrawingAreaYieldsOnceAfterTheObliqueAxesAndNeverAfterTheFlat)
{
    Figure().wire = u"@A-B";
    Draw();
    ASSERT_EQ(Record().size(), 1);
    script.yields = 0;
    Area().PSet(5, 5);
    bool clearedAtYield = false;
    bool newRecordAtYield = false;
    script.atYield = [&] {
        clearedAtYield = SameImage(Area(), expected); // the fixture's oblique axes
        newRecordAtYield = Record().isEmpty();
    };
    script.Take(ClearDrawingArea(session));
    EXPECT_EQ(script.yields, 1);
    EXPECT_TRUE(clearedAtYield);
    EXPECT_TRUE(newRecordAtYield); // the new record begins before the yield

    State().displayMode = 2;
    script.Take(ClearDrawingArea(session));
    EXPECT_EQ(script.yields, 1);
    rt::Canvas flat = coretest::DrawingAreaLike(session);
    DrawAxes2D(flat);
    EXPECT_TRUE(SameImage(Area(), flat));

    // An unknown view neither clears nor yields.
    State().displayMode = 1;
    Area().PSet(5, 5);
    script.Take(ClearDrawingArea(session));
    EXPECT_EQ(script.yields, 1);
    EXPECT_EQ(Area().PixelAt(5, 5), Area().foreColor);
}

TEST_F(DrawFigureTest, AClearThatKeepsTheRecordGoesOnWithIt)
{
    Figure().wire = u"@A-B";
    Draw();
    script.Take(ClearDrawingArea(session, false));
    EXPECT_EQ(Record().size(), 1);
    EXPECT_TRUE(SameImage(Area(), expected));
}

} // namespace

namespace {

using coretest::FigureRunsTest;
using DrawingCancelled = FigureRunsTest;

// A cancelled drawing that still drew its whole figure did not record it: the trace drawn anew
// then lost a position the drawing area showed.
TEST_F(DrawingCancelled, ACancelledDrawingIsStillRecordedAndTold)
{
    SetFigure({{0, 0, 0}, {2, 0, 0}}, u"@A-B");
    std::unique_ptr<::Run> run = DrawFigure(session, PositionKind::Display);
    ASSERT_EQ(run->Next().kind, Step::Kind::Yield); // the please-wait line
    run->Cancel();
    script.Take(*run);
    EXPECT_EQ(Record().size(), 1);
    EXPECT_EQ(observer.drawn, 1);
}

// A drawing dropped in the middle left the front end's pointer busy.
TEST_F(DrawingCancelled, ADrawingDroppedMidwayLeavesNoBusyPointer)
{
    {
        std::unique_ptr<::Run> run = DrawFigure(session, PositionKind::Display);
        run->Next();
        run->Next();
        ASSERT_TRUE(observer.busy);
    }
    EXPECT_FALSE(observer.busy);
}

} // namespace
