// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/drawing/SegmentClip.h"

#include <algorithm>

namespace rt {

bool ClipSegment(double& x1, double& y1, double& x2, double& y2, const ClipBox& box)
{
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    double enter = 0.0;
    double leave = 1.0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - box.left, box.right - x1, y1 - box.top, box.bottom - y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0)
            enter = std::max(enter, t);
        else
            leave = std::min(leave, t);
        if (enter > leave)
            return false;
    }
    const double ox = x1;
    const double oy = y1;
    if (leave < 1.0) {
        x2 = ox + leave * dx;
        y2 = oy + leave * dy;
    }
    if (enter > 0.0) {
        x1 = ox + enter * dx;
        y1 = oy + enter * dy;
    }
    return true;
}

} // namespace rt
