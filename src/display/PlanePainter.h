// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Draws on a surface in plane or figure coordinates, so drawing code never does pixel sums by
// hand.
#include "display/Projection.h"
#include <QString>

class QColor;
namespace rt { class Surface; }

class PlanePainter {
public:
    // Figure points are projected with view (the flat view when none is given).
    explicit PlanePainter(rt::Surface& surface, const Projection& view = Projection(2, 1, 1))
        : surface_(surface), view_(view) {}

    // Plane coordinates.
    // A line between two plane points in palette colour colourIndex (mod 16), style lineStyle.
    void DrawWorldLine(float x1, float y1, float x2, float y2, float colourIndex, float lineStyle);
    // Text whose top-left corner is the plane point (x, y), in palette colour colourIndex.
    void PrintLabel(float x, float y, const QString& text, int colourIndex);

    // Figure coordinates.
    // One pixel at the vertex in the surface's fore colour; the vertex becomes the current point.
    void Point(const Vertex& v);
    // A line from the current point to the vertex.
    void LineTo(const Vertex& v, const QColor& colour);
    // Text whose top-left corner is on the vertex, in the surface's fore colour.
    void PrintAt(const Vertex& v, const QString& text);
    // A filled disc of radius pixels round the vertex, outline and fill in colour.
    void Disc(const Vertex& v, float radius, const QColor& colour);

private:
    rt::Surface& surface_;
    Projection view_;
};
