// SPDX-License-Identifier: GPL-3.0-or-later
// The view panel's commands and the drawing area's gestures: each draws the whole trace anew in
// the new view as one user action that undo takes back, and none acts inside another action.
#include "FigureRunsFixture.h"

#include "core/actions/ViewCommands.h"
#include "core/display/TraceDrawing.h"
#include "core/display/ViewAxes.h"

#include <cmath>
#include <limits>

namespace {

using coretest::SameImage;

// Keeps each mode it is told of, in order, so a test can tell no notice at all from one or
// several.
struct ModeObserver : coretest::PointerObserver {
    void DisplayModeChosen(int mode) override { chosen.push_back(mode); }
    std::vector<int> chosen;
};

class ViewCommandsTest : public coretest::FigureRunsTest {
protected:
    ViewCommandsTest()
    {
        session.SetObserver(&modes);
        // A cube with edges of 3. The wire runs through each of its twelve edges once: nine in the
        // first stroke, then B-F, C-G and D-H, each begun by its own @.
        SetFigure({{1, 1, 0}, {4, 1, 0}, {4, 4, 0}, {1, 4, 0}, {1, 1, 3}, {4, 1, 3}, {4, 4, 3}, {1, 4, 3}},
                  u"@A-B-C-D-A-E-F-G-H-E@B-F@C-G@D-H");
        Draw();
        // Moving the cube between two draws gives the trace two positions, so a command that
        // redrew only the last one would fail the picture comparisons.
        for (Vertex& v : Figure().vertices)
            v = {v.x + 2, v.y - 1, v.z};
        Draw();
    }

    // The drawing area as the trace drawn anew in the view of now shows it.
    rt::Canvas TraceInTheView()
    {
        rt::Canvas canvas = coretest::DrawingAreaLike(session);
        // The axes go first and the trace over them; in the other order the axes could cover the
        // figure.
        DrawAxes(State(), canvas);
        DrawTrace(State(), canvas, Record(), State().showNames != 0, State().showCircles != 0, false);
        return canvas;
    }

    ModeObserver modes;
};

TEST_F(ViewCommandsTest, EachDirectionDrawsTheWholeTraceAnewAndUndoTakesItBack)
{
    const rt::Canvas classic = TraceInTheView();
    // Checks the yardstick itself before any command has run; without this, the later comparisons
    // would prove little.
    ASSERT_TRUE(SameImage(Area(), classic));
    struct Case {
        ViewDirection direction;
        const char16_t* text;
        float yaw, pitch;
    };
    const Case cases[] = {
        {ViewDirection::Front, u"正面図", 0, 0},
        {ViewDirection::Top, u"平面図", 0, 90},
        {ViewDirection::Side, u"側面図", -90, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.direction));
        ASSERT_TRUE(ChooseViewDirection(session, c.direction));
        EXPECT_EQ(ViewDirectionText(State().view), c.text);
        EXPECT_EQ(State().view.yaw, c.yaw);
        EXPECT_EQ(State().view.pitch, c.pitch);
        EXPECT_TRUE(HiddenEdgesDashed(session)); // dashed by themselves in a projection view
        EXPECT_EQ(Record().size(), 2);           // the trace continues
        EXPECT_TRUE(SameImage(Area(), TraceInTheView()));
        EXPECT_FALSE(SameImage(Area(), classic));
        // Undoing at the end of each case means that the next direction starts from the classic
        // view again.
        ASSERT_TRUE(session.lesson().Undo());
        EXPECT_EQ(State().view, ViewSettings{});
        EXPECT_TRUE(SameImage(Area(), classic));
    }
    // The classic view again: nothing changes, nothing to undo.
    const int undoable = session.lesson().history().undoable();
    // Oblique is already the direction in use, so the command reports false and adds no action to
    // the history.
    EXPECT_FALSE(ChooseViewDirection(session, ViewDirection::Oblique));
    EXPECT_EQ(session.lesson().history().undoable(), undoable);
    EXPECT_TRUE(modes.chosen.empty());
}

TEST_F(ViewCommandsTest, AViewFromTheFlatModeChoosesTheThreeDimensionalOne)
{
    // Set directly and not through a command, so the observer hears nothing of it, and the 3 below
    // is the only mode it is told.
    State().displayMode = 2;
    ASSERT_TRUE(ChooseViewDirection(session, ViewDirection::Top));
    EXPECT_EQ(State().displayMode, 3);
    EXPECT_EQ(modes.chosen, std::vector<int>{3});
    ASSERT_TRUE(session.lesson().Undo());
    EXPECT_EQ(State().displayMode, 2);
}

TEST_F(ViewCommandsTest, ADragTurnsTheViewAsOneActionAndEndsInTheTurnedViewsDashes)
{
    ASSERT_TRUE(ChooseViewDirection(session, ViewDirection::Front));
    const rt::Canvas front = Area();
    const int undoable = session.lesson().history().undoable();
    ViewGesture gesture(session);
    ASSERT_TRUE(gesture.active());
    gesture.Drag(20, 10);
    gesture.Drag(40, 30);
    // Each drag adds to the one before, at half a degree per pixel: 20 + 40 pixels across give a
    // yaw of 30, and 10 + 30 down give a pitch of 20.
    EXPECT_EQ(State().view.yaw, 30.0f);
    EXPECT_EQ(State().view.pitch, 20.0f);
    EXPECT_EQ(ViewDirectionText(State().view), u"左右 30°　上下 20°");
    EXPECT_TRUE(SameImage(Area(), TraceInTheView()));
    // Nothing else acts while the drag lasts.
    EXPECT_FALSE(ChooseGrid(session, true));
    EXPECT_FALSE(ViewGesture(session).active());
    script.Take(gesture.End());
    // Two drags, yet one action: the gesture enters the history as a whole once it has ended.
    EXPECT_EQ(session.lesson().history().undoable(), undoable + 1);
    ASSERT_TRUE(session.lesson().Undo());
    EXPECT_TRUE(SameImage(Area(), front));
    // The pitch is held at a quarter turn; the yaw goes round.
    ViewGesture far(session);
    far.Drag(400, 400);
    // From the front view, 400 pixels are 200 degrees. The yaw wraps to 200 - 360 = -160, while
    // the pitch stops at 90.
    EXPECT_EQ(State().view.yaw, -160.0f);
    EXPECT_EQ(State().view.pitch, 90.0f);
    script.Take(far.End());
}

TEST_F(ViewCommandsTest, InTheFlatModeADragMovesThePlaneAndAPinchScalesAboutItsPoint)
{
    State().displayMode = 2;
    ViewGesture gesture(session);
    gesture.Drag(10, -20);
    // The origin starts at pixel (160, 160) and follows the pointer one for one: 160 + 10 and 160
    // - 20.
    EXPECT_EQ(State().view.originX, 170.0f);
    EXPECT_EQ(State().view.originY, 140.0f);
    // The plane point under pixel (100, 50) is noted before the pinch, because it has to lie under
    // the same pixel afterwards. With the scale going from 16 to 32, the origin must move from
    // (170, 140) to (240, 230) for that.
    const PlanePoint before = Projection::Of(State()).PlaneOfPixel(100, 50);
    gesture.Pinch(2.0, 100, 50);
    EXPECT_EQ(State().view.scale, 32.0f);
    const PlanePoint after = Projection::Of(State()).PlaneOfPixel(100, 50);
    EXPECT_FLOAT_EQ(after.x, before.x);
    EXPECT_FLOAT_EQ(after.y, before.y);
    EXPECT_EQ(ViewScaleText(State().view), u"縮尺 200%");
    EXPECT_TRUE(SameImage(Area(), TraceInTheView()));
    // What no pointer gives changes nothing.
    const ViewSettings settled = State().view;
    const float nan = std::nanf("");
    const float inf = std::numeric_limits<float>::infinity();
    gesture.Drag(nan, 1);
    gesture.Move(1, inf);
    gesture.Pinch(2, nan, 0);
    gesture.Pinch(inf, 0, 0);
    gesture.Pinch(-1, 0, 0);
    EXPECT_EQ(State().view, settled);
    script.Take(gesture.End());
    EXPECT_FALSE(ScaleViewAbout(session, 2, inf, 0));
    // The wheel does the same as one action; the scale is held.
    ASSERT_TRUE(ScaleViewAbout(session, 1.0e9, 0, 0));
    // The upper limit of the scale is 64 times the classic 16. A factor of zero or one that is not
    // a number is refused outright instead of being brought into range.
    EXPECT_EQ(State().view.scale, 1024.0f);
    EXPECT_FALSE(ScaleViewAbout(session, 0.0, 0, 0));
    EXPECT_FALSE(ScaleViewAbout(session, std::nan(""), 0, 0));
    ASSERT_TRUE(ChooseClassicScale(session));
    EXPECT_TRUE(AtClassicScale(State().view));
}

TEST_F(ViewCommandsTest, FitBringsEveryPositionDrawnIntoTheDrawingArea)
{
    // The cube now lies at x from 33 to 36; at 16 pixels per unit that is more than 500 pixels to
    // the right of the origin, far outside the area.
    for (Vertex& v : Figure().vertices)
        v = {v.x + 30, v.y - 25, v.z};
    Draw();
    ASSERT_TRUE(FitEverythingDrawn(session));
    const Projection view = Projection::Of(State());
    // Goes through the whole record, as the two earlier positions must stay visible next to the
    // distant one.
    for (int i = 0; i < Record().size(); ++i) {
        const RecordedPosition& position = Record().at(i);
        for (int v = 0; v < position.vertexCount; ++v) {
            const PixelPoint p = view.Pixel(position.vertices[static_cast<size_t>(v)]);
            EXPECT_GE(p.x, 0);
            EXPECT_LE(p.x, kDrawingAreaWidth);
            EXPECT_GE(p.y, 0);
            EXPECT_LE(p.y, kDrawingAreaHeight);
        }
    }
    EXPECT_LT(State().view.scale, kClassicScale);
    EXPECT_TRUE(SameImage(Area(), TraceInTheView()));
    // Fitting again changes nothing.
    EXPECT_FALSE(FitEverythingDrawn(session));
}

TEST_F(ViewCommandsTest, TheGridAndTheWholeAxesComeAndGoBackToTheClassicPixels)
{
    const rt::Canvas classic = Area();
    ASSERT_TRUE(ChooseGrid(session, true));
    // The grid lies on the xy plane in the oblique view: a line at x = -3, a darker one at x = -5.
    EXPECT_EQ(Area().PixelAt(160 - 3 * 16, 100), GridColour());
    EXPECT_EQ(Area().PixelAt(160 - 5 * 16, 100), GridFifthColour());
    ASSERT_TRUE(ChooseWholeAxes(session, true));
    EXPECT_TRUE(SameImage(Area(), TraceInTheView()));
    ASSERT_TRUE(ChooseGrid(session, false));
    ASSERT_TRUE(ChooseWholeAxes(session, false));
    EXPECT_TRUE(SameImage(Area(), classic));
    // In the oblique view the dashes are off until chosen, unlike in the projection views, where
    // they come by themselves.
    EXPECT_FALSE(HiddenEdgesDashed(session));
    ASSERT_TRUE(ChooseHiddenEdges(session, true));
    EXPECT_TRUE(HiddenEdgesDashed(session));
    EXPECT_FALSE(SameImage(Area(), classic));
}

TEST_F(ViewCommandsTest, NoCommandActsInsideAnotherAction)
{
    // Opens an action by hand, as if a run were in progress. ActionEnds has to follow, or the
    // session would stay inside it.
    session.lesson().ActionBegins();
    EXPECT_FALSE(ChooseViewDirection(session, ViewDirection::Top));
    EXPECT_FALSE(ChooseWholeAxes(session, true));
    EXPECT_FALSE(ChooseHiddenEdges(session, true));
    EXPECT_FALSE(FitEverythingDrawn(session));
    EXPECT_FALSE(ScaleViewAbout(session, 2, 0, 0));
    EXPECT_FALSE(ViewGesture(session).active());
    session.lesson().ActionEnds();
    EXPECT_EQ(State().view, ViewSettings{});
}

} // namespace
