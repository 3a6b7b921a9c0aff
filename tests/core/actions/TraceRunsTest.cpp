// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson record drawn again: a recorded position looks exactly as the drawing drew it, the
// trace in colours, and the runs that draw the trace anew.
#include "FigureRunsFixture.h"

#include "core/display/FigureDrawing.h"
#include "core/display/TraceDrawing.h"

#include <ostream>
#include <string>

namespace {

using coretest::SameImage;

class TraceRunsTest : public coretest::FigureRunsTest {
protected:
    // The trace drawn again on a canvas of its own, cleared to the axes first.
    void Redraw(rt::Canvas& canvas, bool names, bool circles, bool coloured)
    {
        DrawAxes(State(), canvas);
        DrawTrace(State(), canvas, Record(), names, circles, coloured);
    }

    void Shift(float dx, float dy)
    {
        for (Vertex& v : Figure().vertices)
            v = {v.x + dx, v.y + dy, v.z};
    }

    rt::Canvas redrawn = coretest::DrawingAreaLike(session);
};

struct LookCase {
    const char* name;
    int displayMode;
    bool names;
    bool circles;
    const char16_t* wire;
};

void PrintTo(const LookCase& c, std::ostream* os)
{
    *os << c.name;
}

class TraceLooks : public TraceRunsTest, public ::testing::WithParamInterface<LookCase> {};

TEST_P(TraceLooks, RedrawnPositionsEqualWhatTheDrawingDrew)
{
    const LookCase& c = GetParam();
    State().displayMode = static_cast<int16_t>(c.displayMode);
    State().showNames = c.names ? kTrue : kFalse;
    State().showCircles = c.circles ? kTrue : kFalse;
    DrawAxes(State(), Area());
    // Slot 5 lies beyond the count of 3 and holds an older figure's point: the wire still draws it.
    Figure().vertices[5] = {-7, -2, 1};
    SetFigure({{-5, -3, 1}, {3, -5, 0}, {6, 4, -2}}, c.wire);
    Draw();
    Shift(1.5f, -0.5f);
    Draw();
    ASSERT_EQ(Record().size(), 2);

    Redraw(redrawn, c.names, c.circles, false);
    EXPECT_TRUE(SameImage(redrawn, Area()));
    EXPECT_EQ(redrawn.currentX, Area().currentX);
    EXPECT_EQ(redrawn.currentY, Area().currentY);

    // The run does the same on the drawing area itself, with the look of the moment; the
    // oblique axes yield once.
    Area().PSet(5, 5);
    script.yields = 0;
    script.Take(DrawTraceAnew(session));
    EXPECT_TRUE(SameImage(redrawn, Area()));
    EXPECT_EQ(script.yields, c.displayMode == 3 ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Looks, TraceLooks,
    ::testing::Values(LookCase{"Oblique", 3, false, true, u"@A-B-C-A"},
                      LookCase{"ObliqueNamesNoCircles", 3, true, false, u"@A-B-C-A"},
                      LookCase{"FlatNamesAndCircles", 2, true, true, u"@A-B-C-F"},
                      // Starts with a line from wherever the previous drawing left the pen.
                      LookCase{"LineFromThePreviousPoint", 2, false, false, u"-A@B-C D"},
                      LookCase{"PointsOnly", 3, true, true, u"@ABCa-b"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TraceRunsTest, ColouredTraceGivesEachPositionTheNextColourAndPrimes)
{
    State().displayMode = 2;
    State().showNames = kTrue;
    State().showCircles = kFalse;
    DrawAxes(State(), Area());
    SetFigure({{-8, -6, 0}, {-2, -6, 0}}, u"@A-B");
    for (int i = 0; i < kPositionColours + 1; ++i) {
        Draw();
        Shift(0, 2);
    }
    ASSERT_EQ(Record().size(), kPositionColours + 1);
    Redraw(redrawn, true, false, true);
    for (int i = 0; i < Record().size(); ++i) {
        const RecordedPosition& p = Record().at(i);
        // Half way along the line of position i, left of the y axis and clear of its names.
        const PixelPoint a = Projection::Of(State()).Pixel(p.vertices[0]);
        const PixelPoint b = Projection::Of(State()).Pixel(p.vertices[1]);
        const coretest::Pixel middle = coretest::Whole((a.x + b.x) / 2, a.y);
        EXPECT_EQ(redrawn.PixelAt(middle.x, middle.y), PositionColour(p.number)) << "position " << p.number;
    }
    EXPECT_EQ(PositionColour(kPositionColours + 1), PositionColour(1));
    // The names carry their primes: position 2 is not drawn with plain names.
    rt::Canvas plain = coretest::DrawingAreaLike(session);
    Redraw(plain, true, false, false);
    EXPECT_FALSE(SameImage(plain, redrawn));
    EXPECT_TRUE(SameImage(plain, Area()));
}

TEST_F(TraceRunsTest, TheTraceAnewTakesTheRecordAndTheLookBeforeTheAxesYield)
{
    SetFigure({{-5, -3, 0}, {3, -5, 0}}, u"@A-B");
    Draw();
    // Inside the oblique axes' yield a click draws the figure once more, with names: the trace
    // drawn after the yield is the record and the look of before.
    bool clicked = false;
    script.atYield = [&] {
        if (clicked)
            return;
        clicked = true;
        State().showNames = kTrue;
        Shift(1, 1);
        coretest::StepScript inner;
        inner.Take(DrawFigure(session, PositionKind::Display));
    };
    script.Take(RedrawTrace(session));
    ASSERT_TRUE(clicked);
    ASSERT_EQ(Record().size(), 2);
    // The axes, the click's drawing, then the one position of before without names.
    DrawAxes(State(), expected);
    DrawPosition(expected, State(), Record().at(1), PositionLook{true, true, std::nullopt});
    DrawPosition(expected, State(), Record().at(0), PositionLook{false, true, std::nullopt});
    EXPECT_TRUE(SameImage(Area(), expected));
}

TEST_F(TraceRunsTest, RedrawTraceIsAnActionOfItsOwnAndNothingInsideAnother)
{
    SetFigure({{-5, -3, 0}, {3, -5, 0}}, u"@A-B");
    Draw();
    const int undoable = session.lesson().history().undoable();
    Area().PSet(5, 5);
    script.Take(RedrawTrace(session));
    EXPECT_EQ(session.lesson().history().undoable(), undoable + 1);
    Redraw(redrawn, false, true, false);
    EXPECT_TRUE(SameImage(Area(), redrawn));
    // Undone, the stray pixel is back.
    ASSERT_TRUE(session.lesson().Undo());
    EXPECT_EQ(Area().PixelAt(5, 5), Area().foreColor);

    bool askedInside = false;
    script.atYield = [&] {
        askedInside = true;
        EXPECT_EQ(RedrawTrace(session), nullptr);
    };
    Draw();
    EXPECT_TRUE(askedInside);
}

TEST_F(TraceRunsTest, InColourTheTraceIsDrawnAnewAtTheEndOfEveryActionThatAddsPositions)
{
    SetFigure({{-5, -3, 0}, {3, -5, 0}}, u"@A-B");
    Draw();
    EXPECT_TRUE(session.lesson().SetColoured(true)); // no action runs: the caller draws it now
    script.Take(RedrawTrace(session));
    Shift(0, 2);
    script.yields = 0;
    Draw();
    // The drawing's own yields, then the oblique axes' of the trace drawn anew.
    EXPECT_EQ(script.yields, 1 + 4 + 1);
    Redraw(redrawn, false, true, true);
    EXPECT_TRUE(SameImage(Area(), redrawn));
    const PixelPoint a = Projection::Of(State()).Pixel(Record().at(1).vertices[0]);
    const PixelPoint b = Projection::Of(State()).Pixel(Record().at(1).vertices[1]);
    const coretest::Pixel middle = coretest::Whole((a.x + b.x) / 2, (a.y + b.y) / 2);
    EXPECT_EQ(Area().PixelAt(middle.x, middle.y), PositionColour(2));

    // An action that adds no position is not followed by a redrawing.
    script.yields = 0;
    script.Take(ClearDrawingArea(session, false));
    EXPECT_EQ(script.yields, 1);
}

} // namespace
