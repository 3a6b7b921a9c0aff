// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A display list as the shapes of a vector device (SVG, PDF, a printer), by the pixel rules of
// the rasteriser, so that a drawing scaled to any size shows the same pixels it has on the
// screen: a line joins the centres of the end pixels the raster rules pick, one pixel wide, with
// square ends when solid (the dashes' runs otherwise); a point is its pixel as a 1 x 1 square; a
// disc is a circle round its pixel's centre whose ring is one pixel wide; a text stands with its
// top-left corner on its whole pixel. Lines are cut at the border; shapes wholly off the canvas
// are left out; discs and texts that cross the border are marked, for the device to cut.
#include "core/drawing/Colour.h"
#include "core/drawing/DrawingList.h"

#include <span>
#include <vector>

namespace rt {

struct VectorShape {
    enum class Kind { Line, Square, Disc, Text };
    Kind kind = Kind::Line;
    // Line: from (x1, y1) to (x2, y2), pixel centres; Square: its top-left corner (x1, y1);
    // Disc: its centre (x1, y1) and radius; Text: its top-left corner (x1, y1).
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    double radius = 0;
    Rgb colour = 0;              // the line, the square, the disc's ring, the text
    Rgb fill = 0;                // the disc's fill, when filled
    bool filled = false;
    std::span<const int> dashes; // the line's on and off runs; empty for a solid one
    // A disc that the canvas's border cuts; a text that crosses its left or upper border (how
    // far a text reaches right and down is the device's to measure, with its font).
    bool acrossBorder = false;
    int op = 0;                  // the index of the list's operation (a text's words and font)
};

// The shapes of list on a canvas of width x height logical pixels, in list order.
std::vector<VectorShape> VectorShapesOf(const DrawingList& list, int width, int height);

} // namespace rt
