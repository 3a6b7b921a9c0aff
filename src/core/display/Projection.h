// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Figure -> plane -> pixel mapping of the drawing area: the oblique or flat projection, then a
// fixed 16 pixels per unit with the origin at pixel (160, 160).
#include "core/model/ProgramState.h"
#include "core/model/Triple.h"

// A pixel position of the drawing area, not rounded to whole pixels.
struct PixelPoint {
    float x = 0;
    float y = 0;
    friend constexpr bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

// A point of the drawing plane, in coordinate units, y upwards.
struct PlanePoint {
    float x = 0;
    float y = 0;
};

// Pixels per coordinate unit, and the pixel of the plane's origin.
constexpr float kPixelsPerUnit = 16.0f;
constexpr float kOriginPixel = 160.0f;

// The pixel of a plane point (no projection).
PixelPoint PlanePixel(float planeX, float planeY);

class Projection {
public:
    // displayMode 3 is the oblique view: a point one unit further along z is drawn 1/depthX units
    // to the left and 1/depthY units lower. Any other mode is flat: z is ignored.
    Projection(int displayMode, float depthX, float depthY)
        : oblique_(displayMode == 3), depthX_(depthX), depthY_(depthY) {}
    // The view of state.displayMode with the state's divisors.
    static Projection Of(const ProgramState& state)
    {
        return Projection(state.displayMode, state.depthX, state.depthY);
    }

    bool oblique() const { return oblique_; }
    float depthX() const { return depthX_; }
    float depthY() const { return depthY_; }

    // The plane point of a figure point.
    PlanePoint Plane(const Vertex& v) const;
    // The pixel of a figure point.
    PixelPoint Pixel(const Vertex& v) const;

private:
    bool oblique_;
    float depthX_;
    float depthY_;
};

// A segment of four singles; ToPixel turns its plane end points into pixels, in place.
struct Segment {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
void ToPixel(Segment& segment);

// The pixel of a vertex in the view.
inline PixelPoint ProjectVertex(const Projection& view, const Vertex& vertex)
{
    return view.Pixel(vertex);
}
