// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the drawing area shows the figure beyond the classic switches: the direction the
// three-dimensional view is seen from, the plane's scale and centre, the axes drawn whole, the
// grid and the hidden edges. Every setting starts where the classic program always was: the
// oblique view (見取図), 16 pixels a unit with the origin at pixel (160, 160), the positive
// half-axes, no grid, every edge solid.
#include <cstdint>

// How a turned figure reaches the plane: as the classic oblique drawing, or seen straight
// along the view's depth (the front, top and side views, 正面図・平面図・側面図).
enum class ViewProjection : uint8_t { Oblique, Orthographic };

// The hidden edges of a convex solid: dashed in a turned or projection view and solid in the
// classic one (ByView), or as chosen.
enum class HiddenEdges : uint8_t { ByView, Dashed, Solid };

constexpr float kClassicScale = 16.0f;  // pixels per coordinate unit
constexpr float kClassicOrigin = 160.0f; // the origin's pixel, in x and in y

struct ViewSettings {
    ViewProjection projection = ViewProjection::Oblique;
    // The three-dimensional figure is turned about the origin: first by yaw degrees about the y
    // axis (the front moves to the right), then by pitch degrees about the view's horizontal
    // axis (the top comes towards the viewer), from -90 to 90.
    float yaw = 0;
    float pitch = 0;
    float scale = kClassicScale; // pixels per unit, in both directions
    float originX = kClassicOrigin; // the pixel of the plane's origin
    float originY = kClassicOrigin;
    bool wholeAxes = false; // the negative halves of the three-dimensional axes too
    bool grid = false;      // 方眼: a line and a tick every unit
    HiddenEdges hiddenEdges = HiddenEdges::ByView;

    friend bool operator==(const ViewSettings&, const ViewSettings&) = default;
};

// Seen from another direction than the classic oblique one.
bool Turned(const ViewSettings& view);
// At the classic scale and centre.
bool AtClassicScale(const ViewSettings& view);
// Direction, scale, axes and grid as the classic program drew (the hidden edges aside).
bool IsClassicView(const ViewSettings& view);
// Turned or moved: the drawing area's drags and pinches then act on the view by themselves
// (in the classic view only while the view panel is open, since a press did nothing there).
bool FollowsGestures(const ViewSettings& view);
// The hidden edges of convex solids are dashed (in the three-dimensional view only).
bool DashesHiddenEdges(const ViewSettings& view, int displayMode);

// The view turned to (yaw, pitch): pitch is held from -90 to 90, yaw brought to (-180, 180].
void TurnTo(ViewSettings& view, float yaw, float pitch);
// The scale held to what the drawing area can show (from 0.25 to 1024 pixels a unit).
float HeldScale(double scale);
