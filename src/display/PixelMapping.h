#pragma once
// Figure -> plane -> pixel mapping of the drawing area: 16 pixels per unit, origin at (160, 160).
#include "model/FigureStore.h"
#include "model/GlobalState.h"

struct Segment {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// The pixel of a plane point (no projection).
void PlaneToPixel(float planeX, float planeY, float& px, float& py);
// Replaces both end points (plane coordinates) by their pixels, in place.
void ToPixel(Segment& segment);
// Projection by state.displayMode, then the pixel mapping.
void ProjectVertex(const GlobalState& state, const Vertex& vertex, float& px, float& py);
