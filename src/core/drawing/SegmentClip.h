// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Cutting a line to a box, for every device that draws the display list's lines as shapes.

namespace rt {

struct ClipBox {
    double left, top, right, bottom;
};

// Liang-Barsky: cuts the segment to the box (borders included); false when nothing is left.
bool ClipSegment(double& x1, double& y1, double& x2, double& y2, const ClipBox& box);

} // namespace rt
