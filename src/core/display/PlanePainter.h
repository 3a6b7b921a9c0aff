// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Draws on a canvas in plane or figure coordinates, so drawing code never does pixel sums by
// hand.
#include "core/display/Projection.h"
#include "core/drawing/Colour.h"

#include <string_view>

namespace rt { class Canvas; }

class PlanePainter {
public:
    // Figure points are projected with view, and plane points placed at its scale (the flat
    // view at the classic scale when none is given).
    explicit PlanePainter(rt::Canvas& canvas, const Projection& view = Projection(2, 1, 1))
        : canvas_(canvas), view_(view) {}

    // Plane coordinates.
    // A line between two plane points in palette colour colourIndex (mod 16), style lineStyle.
    void DrawWorldLine(float x1, float y1, float x2, float y2, float colourIndex, float lineStyle);
    // Text whose top-left corner is the plane point (x, y), in palette colour colourIndex.
    void PrintLabel(float x, float y, std::u16string_view text, int colourIndex);

    // Figure coordinates.
    // One pixel at the vertex in the canvas's fore colour; the vertex becomes the current point.
    void Point(const Vertex& v);
    // A line from the current point to the vertex; in the hidden edges' dashes when hidden.
    void LineTo(const Vertex& v, rt::Rgb colour, bool hidden = false);
    // Text whose top-left corner is on the vertex, in the canvas's fore colour.
    void PrintAt(const Vertex& v, std::u16string_view text);
    // A filled disc of radius pixels round the vertex, outline and fill in colour.
    void Disc(const Vertex& v, float radius, rt::Rgb colour);

private:
    rt::Canvas& canvas_;
    Projection view_;
};
