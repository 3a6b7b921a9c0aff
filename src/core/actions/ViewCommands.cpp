// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/actions/ViewCommands.h"

#include "core/actions/Session.h"
#include "core/display/Axes.h"
#include "core/display/CanvasSetup.h"
#include "core/display/Projection.h"
#include "core/display/TraceDrawing.h"
#include "core/runtime/Text.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <span>

namespace {

// Pixels kept free on every side when everything is fitted in (names hang below and to the right
// of their vertices).
constexpr double kFitMargin = 24;
// The origin stays this many pixels from the drawing area at most.
constexpr float kFarthestOrigin = 1.0e6f;

// The drawing area cleared to the axes of the view and every recorded position drawn again in the
// look of now, at once.
void DrawAnew(Session& session)
{
    LessonRecorder& lesson = session.lesson();
    const TraceLook look = lesson.CurrentTraceLook();
    lesson.TraceRedrawn();
    const ProgramState& state = session.program().state;
    // The axes come first because drawing them clears the canvas; a trace drawn earlier would be
    // lost.
    DrawAxes(state, session.drawingArea());
    DrawTrace(state, session.drawingArea(), lesson.record(), look.names, look.circles, look.coloured);
}

// One user action: change, and the trace in the new view when anything changed.
bool ChangeView(Session& session, const std::function<void(ProgramState&)>& change)
{
    LessonRecorder& lesson = session.lesson();
    // Refused before anything is touched, so a second action never begins inside a running one.
    if (lesson.acting())
        return false;
    ProgramState& state = session.program().state;
    // Opened before the first write to the state, so that the whole change falls inside the
    // action.
    lesson.ActionBegins();
    const ViewSettings before = state.view;
    const int16_t mode = state.displayMode;
    change(state);
    // Compares values, so choosing what is already set draws nothing and returns false. The action
    // is begun and ended all the same.
    const bool changed = !(state.view == before) || state.displayMode != mode;
    if (changed)
        DrawAnew(session);
    // The trace was just drawn in the look of now: a redraw the end asks for is done already.
    lesson.ActionEnding();
    lesson.ActionEnds();
    return changed;
}

void HoldOrigin(ViewSettings& view)
{
    // The finite test is needed because clamp would let NaN through. An origin of 2.5e6 becomes
    // 1.0e6; NaN or an infinity becomes kClassicOrigin.
    auto held = [](float v) { return std::isfinite(v) ? std::clamp(v, -kFarthestOrigin, kFarthestOrigin) : kClassicOrigin; };
    view.originX = held(view.originX);
    view.originY = held(view.originY);
}

void MoveBy(ViewSettings& view, double dx, double dy)
{
    view.originX = static_cast<float>(view.originX + dx);
    view.originY = static_cast<float>(view.originY + dy);
    HoldOrigin(view);
}

// Finds the plane point under the pixel, changes the scale, then places the origin so that the
// same point is under the pixel again. With scale 20, origin (100, 100) and factor 2 about (140,
// 60), the point is (2, 2); if HeldScale keeps 40, the origin becomes (60, 140).
void ScaleAbout(ViewSettings& view, double factor, double x, double y)
{
    // Written as a negation so that NaN is refused along with zero and negative factors.
    if (!(factor > 0) || !std::isfinite(factor))
        return;
    const double scale = view.scale;
    const double planeX = (x - view.originX) / scale;
    // Plane y grows upward and pixel y downward, hence the swapped subtraction here and the plus
    // sign when originY is set.
    const double planeY = (view.originY - y) / scale;
    view.scale = HeldScale(scale * factor);
    // Uses the scale as held, not scale * factor; otherwise the point would slip away whenever
    // HeldScale changes the value.
    view.originX = static_cast<float>(x - view.scale * planeX);
    view.originY = static_cast<float>(y + view.scale * planeY);
    HoldOrigin(view);
}

void TurnBy(ViewSettings& view, double dx, double dy)
{
    // At kDegreesPerPixel a drag of 90 pixels turns the view by 45 degrees.
    TurnTo(view, static_cast<float>(view.yaw + dx * kDegreesPerPixel), static_cast<float>(view.pitch + dy * kDegreesPerPixel));
}

// Extends the box by the plane points of the drawn vertices of one position.
struct PlaneBox {
    double left = 0, right = 0, bottom = 0, top = 0; // the origin is always in

    void Add(const PlanePoint& p)
    {
        // One infinite coordinate would make the box infinitely large and the fitted scale zero,
        // so such points are left out.
        if (!std::isfinite(p.x) || !std::isfinite(p.y))
            return;
        left = std::min(left, static_cast<double>(p.x));
        right = std::max(right, static_cast<double>(p.x));
        bottom = std::min(bottom, static_cast<double>(p.y));
        top = std::max(top, static_cast<double>(p.y));
    }

    void AddFigure(const Projection& view, std::span<const Vertex> vertices, int vertexCount, std::u16string_view wire)
    {
        // Keeps the count between 0 and the size of the table, whatever was recorded.
        const int count = std::min<int>(std::max(vertexCount, 0), static_cast<int>(vertices.size()));
        for (int i = 0; i < count; ++i)
            Add(view.Plane(vertices[static_cast<size_t>(i)]));
        // The wire may name slots beyond the count: with two vertices and the wire "ABD", slot 3
        // is added too. Characters other than A to Z, such as "@", add nothing.
        for (const char16_t c : wire) {
            if (c >= u'A' && c <= u'Z' && static_cast<size_t>(c - u'A') < vertices.size())
                Add(view.Plane(vertices[static_cast<size_t>(c - u'A')]));
        }
    }
};

void FitInto(ViewSettings& view, const PlaneBox& box)
{
    const double width = box.right - box.left;
    const double height = box.top - box.bottom;
    const double roomX = kDrawingAreaWidth - 2 * kFitMargin;
    const double roomY = kDrawingAreaHeight - 2 * kFitMargin;
    // Infinity stands for no limit yet. Each side with an extent lowers it and the tighter one
    // wins; a side of zero length sets no limit and is never divided by.
    double scale = std::numeric_limits<double>::infinity();
    if (width > 0)
        scale = std::min(scale, roomX / width);
    if (height > 0)
        scale = std::min(scale, roomY / height);
    if (!std::isfinite(scale))
        scale = view.scale; // one point: only the centre moves
    // Set before the origin is worked out, which needs the scale that will really be used.
    view.scale = HeldScale(scale);
    // The middle of the box on the middle of the drawing area, the origin on a whole pixel.
    const double middleX = (box.left + box.right) / 2;
    const double middleY = (box.bottom + box.top) / 2;
    // With scale 20 and the box's middle at (3, 3), the origin lies 60 pixels left of the centre
    // and 60 below it.
    view.originX = static_cast<float>(std::nearbyint(kDrawingAreaWidth / 2.0 - view.scale * middleX));
    view.originY = static_cast<float>(std::nearbyint(kDrawingAreaHeight / 2.0 + view.scale * middleY));
    HoldOrigin(view);
}

std::u16string Degrees(float value)
{
    // In the default rounding mode halves go to the even number: 12.5 shows as 12 and 13.5 as 14.
    // Drags turn by half degrees, so this is common.
    return rt::DecimalText(static_cast<long long>(std::nearbyint(value))) + u"°";
}

} // namespace

void TurnToDirection(ViewSettings& view, ViewDirection direction)
{
    // Oblique and Front share the angles 0 and 0; only the projection tells them apart.
    view.projection = direction == ViewDirection::Oblique ? ViewProjection::Oblique : ViewProjection::Orthographic;
    switch (direction) {
    case ViewDirection::Oblique:
    case ViewDirection::Front: TurnTo(view, 0, 0); break;
    case ViewDirection::Top: TurnTo(view, 0, 90); break;
    case ViewDirection::Side: TurnTo(view, -90, 0); break;
    }
}

bool ChooseViewDirection(Session& session, ViewDirection direction)
{
    // Read before the change, which sets the mode to 3.
    const bool flat = session.program().state.displayMode != 3;
    const bool changed = ChangeView(session, [direction](ProgramState& state) {
        // Set within the same change as the direction, so that one undo takes back both.
        state.displayMode = 3;
        TurnToDirection(state.view, direction);
    });
    // The observer hears of the mode only when it really switched, and after the new view is
    // drawn; a refused change tells it nothing.
    if (changed && flat)
        session.observer().DisplayModeChosen(3);
    return changed;
}

bool ChooseWholeAxes(Session& session, bool whole)
{
    return ChangeView(session, [whole](ProgramState& state) { state.view.wholeAxes = whole; });
}

bool ChooseGrid(Session& session, bool grid)
{
    return ChangeView(session, [grid](ProgramState& state) { state.view.grid = grid; });
}

bool ChooseHiddenEdges(Session& session, bool dashed)
{
    return ChangeView(session, [dashed](ProgramState& state) {
        state.view.hiddenEdges = dashed ? HiddenEdges::Dashed : HiddenEdges::Solid;
    });
}

bool ChooseClassicScale(Session& session)
{
    // Only scale and centre go back; the projection, the turn, the grid and the axes stay as
    // chosen.
    return ChangeView(session, [](ProgramState& state) {
        state.view.scale = kClassicScale;
        state.view.originX = kClassicOrigin;
        state.view.originY = kClassicOrigin;
    });
}

bool FitEverythingDrawn(Session& session)
{
    const Session& s = session;
    return ChangeView(session, [&s](ProgramState& state) {
        // Measures in the present projection and turn. The box is in plane units, so FitInto can
        // divide the free pixels by it to get a scale.
        const Projection view = Projection::Of(state);
        PlaneBox box;
        const LessonRecord& record = s.lesson().record();
        for (int i = 0; i < record.size(); ++i) {
            const RecordedPosition& position = record.at(i);
            box.AddFigure(view, position.vertices, position.vertexCount, position.wire);
        }
        // With no record the current figure is measured. If that adds no points either, the box is
        // just the origin: the scale stays and the origin goes to the centre.
        if (record.isEmpty()) {
            const FigureStore& figure = s.program().figure;
            box.AddFigure(view, figure.vertices, figure.vertexCount, figure.wire);
        }
        FitInto(state.view, box);
    });
}

bool ScaleViewAbout(Session& session, double factor, float x, float y)
{
    // A point that is not finite would spoil the origin, and HoldOrigin would then throw it back
    // to kClassicOrigin. A bad factor is caught in ScaleAbout and leaves the view unchanged.
    if (!std::isfinite(x) || !std::isfinite(y))
        return false;
    return ChangeView(session, [factor, x, y](ProgramState& state) { ScaleAbout(state.view, factor, x, y); });
}

bool HiddenEdgesDashed(const Session& session)
{
    const ProgramState& state = session.program().state;
    // Asks for mode 3 whatever the present mode is, so the panel's box shows the setting in the
    // flat mode too.
    return DashesHiddenEdges(state.view, 3);
}

std::u16string ViewDirectionText(const ViewSettings& view)
{
    // The angles are compared exactly, as the names belong to the very values TurnToDirection
    // passes on. An orthographic view at yaw 30 and pitch 20 gets the text with degrees.
    if (view.projection == ViewProjection::Oblique && view.yaw == 0 && view.pitch == 0)
        return u"見取図";
    if (view.projection == ViewProjection::Orthographic) {
        if (view.yaw == 0 && view.pitch == 0)
            return u"正面図";
        if (view.yaw == 0 && view.pitch == 90)
            return u"平面図";
        if (view.yaw == -90 && view.pitch == 0)
            return u"側面図";
    }
    return u"左右 " + Degrees(view.yaw) + u"　上下 " + Degrees(view.pitch);
}

std::u16string ViewScaleText(const ViewSettings& view)
{
    // Relative to kClassicScale: half of it reads 50%.
    const double percent = static_cast<double>(view.scale) / kClassicScale * 100.0;
    return u"縮尺 " + rt::DecimalText(static_cast<long long>(std::nearbyint(percent))) + u"%";
}

ViewGesture::ViewGesture(Session& session) : session_(session)
{
    // If another action is running, action_ stays empty for the whole gesture, even when that
    // action ends first; Change and End then do nothing.
    if (!session.lesson().acting())
        action_.emplace(session);
}

void ViewGesture::Drag(float dx, float dy)
{
    if (!std::isfinite(dx) || !std::isfinite(dy))
        return;
    // Asked at each drag, not once per gesture, so the drag follows the mode of the moment.
    const bool threeD = session_.program().state.displayMode == 3;
    Change([threeD, dx, dy](ViewSettings& view) {
        if (threeD)
            TurnBy(view, dx, dy);
        else
            MoveBy(view, dx, dy);
    });
}

void ViewGesture::Move(float dx, float dy)
{
    if (!std::isfinite(dx) || !std::isfinite(dy))
        return;
    // Moves the plane in both modes, whereas Drag does so only outside the three-dimensional one.
    Change([dx, dy](ViewSettings& view) { MoveBy(view, dx, dy); });
}

void ViewGesture::Pinch(double factor, float x, float y)
{
    if (!std::isfinite(x) || !std::isfinite(y))
        return;
    Change([factor, x, y](ViewSettings& view) { ScaleAbout(view, factor, x, y); });
}

// Applies one move of the gesture. The held action covers the whole gesture, so none is begun
// here; ChangeView would refuse while it is running.
void ViewGesture::Change(const std::function<void(ViewSettings&)>& change)
{
    if (!action_)
        return;
    ViewSettings& view = session_.program().state.view;
    const ViewSettings before = view;
    change(view);
    // A move that leaves the view as it was, such as one against the origin's limit, costs no
    // redraw.
    if (!(view == before))
        DrawAnew(session_);
}

std::unique_ptr<Run> ViewGesture::End()
{
    if (!action_)
        return nullptr;
    // The closing run is taken before reset destroys the action. After that active() is false,
    // later moves are ignored and a second End returns null.
    std::unique_ptr<Run> end = action_->End();
    action_.reset();
    return end;
}
