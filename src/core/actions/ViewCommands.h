// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the view panel (見え方) and the drawing area's drags, pinches and wheel do to the view
// (core/model/ViewSettings.h): each change draws the whole trace anew in the new view at once
// (without a yield, so a drag's redraws never nest), as one user action that undo takes back.
// While another action runs each is refused (false: nothing changes), as undo and 軌跡を再描画
// are. A true result means the drawing area shows the new view.
#include "core/actions/HeldAction.h"
#include "core/actions/Run.h"
#include "core/model/ViewSettings.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class Session;

enum class ViewDirection { Oblique, Front, Top, Side };

// 見取図 (the classic oblique view, untouched by any turn), 正面図, 平面図 or 側面図. In the flat
// mode the three-dimensional one is chosen first (the observer hears of it).
bool ChooseViewDirection(Session& session, ViewDirection direction);
// The settings of that direction, nothing drawn.
void TurnToDirection(ViewSettings& view, ViewDirection direction);
// The axes whole, negative halves included; the grid; the hidden edges of convex solids dashed
// or solid (in the three-dimensional view).
bool ChooseWholeAxes(Session& session, bool whole);
bool ChooseGrid(Session& session, bool grid);
bool ChooseHiddenEdges(Session& session, bool dashed);
// The classic scale and centre.
bool ChooseClassicScale(Session& session);
// The scale and centre at which every position of the record (the figure when there is none)
// and the origin fit into the drawing area.
bool FitEverythingDrawn(Session& session);
// The scale times factor, the plane point at pixel (x, y) staying where it is (the wheel).
bool ScaleViewAbout(Session& session, double factor, float x, float y);

// Whether the hidden edges are dashed now (for the panel's box), and the panel's texts: how the
// view is seen ("見取図", "正面図", …, or the turn in degrees) and its scale.
bool HiddenEdgesDashed(const Session& session);
std::u16string ViewDirectionText(const ViewSettings& view);
std::u16string ViewScaleText(const ViewSettings& view);

// Degrees the view turns per pixel of a drag.
constexpr float kDegreesPerPixel = 0.5f;

// A drag or a pinch on the drawing area, from the press to the release: one user action, with
// the trace drawn anew at every move. Begun only when no action runs (else it does nothing).
// Numbers that are not finite change nothing.
class ViewGesture {
public:
    explicit ViewGesture(Session& session);
    ViewGesture(const ViewGesture&) = delete;
    ViewGesture& operator=(const ViewGesture&) = delete;

    bool active() const { return action_.has_value(); }
    // A drag by (dx, dy) pixels: turns the three-dimensional view about the origin (right: the
    // front goes right; down: the top comes forward); moves the flat view's plane.
    void Drag(float dx, float dy);
    // Moves the plane's centre by (dx, dy) pixels.
    void Move(float dx, float dy);
    // Scales by factor about pixel (x, y).
    void Pinch(double factor, float x, float y);
    // The end of the action (it may draw the trace anew in colour first, which yields).
    std::unique_ptr<Run> End();

private:
    void Change(const std::function<void(ViewSettings&)>& change);

    Session& session_;
    std::optional<HeldAction> action_;
};
