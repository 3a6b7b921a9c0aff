#pragma once
// Draws on a surface in plane coordinates, so drawing code never does pixel sums by hand.
#include <QString>

namespace rt { class Surface; }

class PlanePainter {
public:
    explicit PlanePainter(rt::Surface& surface) : surface_(surface) {}

    // A line between two plane points in palette colour colourIndex (mod 16), style lineStyle.
    void DrawWorldLine(float x1, float y1, float x2, float y2, float colourIndex, float lineStyle);
    // Text whose top-left corner is the plane point (x, y), in palette colour colourIndex.
    void PrintLabel(float x, float y, const QString& text, int colourIndex);

private:
    rt::Surface& surface_;
};
