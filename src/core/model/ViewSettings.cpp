// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/model/ViewSettings.h"

#include <algorithm>
#include <cmath>

namespace {

// Answers questions about a ViewSettings and brings new angles and scales into range. Turned and
// AtClassicScale are the basic tests from which the other predicates are built, and they compare
// exactly, so the slightest deviation counts. TurnTo writes into the view, whereas HeldScale only
// returns a value for the caller to store.
constexpr float kSmallestScale = 0.25f;
constexpr float kLargestScale = 1024.0f;

} // namespace

bool Turned(const ViewSettings& view)
{
    return view.projection != ViewProjection::Oblique || view.yaw != 0 || view.pitch != 0;
}

bool AtClassicScale(const ViewSettings& view)
{
    return view.scale == kClassicScale && view.originX == kClassicOrigin && view.originY == kClassicOrigin;
}

bool IsClassicView(const ViewSettings& view)
{
    return !Turned(view) && AtClassicScale(view) && !view.wholeAxes && !view.grid;
}

bool FollowsGestures(const ViewSettings& view)
{
    // Grid and whole axes do not count: switching on the grid ends IsClassicView but not this.
    return Turned(view) || !AtClassicScale(view);
}

bool DashesHiddenEdges(const ViewSettings& view, int displayMode)
{
    if (displayMode != 3)
        return false;
    switch (view.hiddenEdges) {
    case HiddenEdges::Dashed: return true;
    case HiddenEdges::Solid: return false;
    case HiddenEdges::ByView: return Turned(view);
    }
    return false;
}

void TurnTo(ViewSettings& view, float yaw, float pitch)
{
    if (!std::isfinite(yaw))
        yaw = 0;
    if (!std::isfinite(pitch))
        pitch = 0;
    // fmod keeps the sign and stays within 360 either way, so one correction is enough: 270
    // becomes -90, and -180 becomes 180.
    double y = std::fmod(static_cast<double>(yaw), 360.0);
    if (y > 180.0)
        y -= 360.0;
    else if (y <= -180.0)
        y += 360.0;
    view.yaw = static_cast<float>(y);
    view.pitch = std::clamp(pitch, -90.0f, 90.0f);
}

float HeldScale(double scale)
{
    // Infinity also gives 16, not the upper limit. Finite values are clamped while still double,
    // so 1e300 becomes 1024 before narrowing.
    if (!std::isfinite(scale))
        return kClassicScale;
    return static_cast<float>(std::clamp(scale, static_cast<double>(kSmallestScale), static_cast<double>(kLargestScale)));
}
