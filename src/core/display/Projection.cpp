// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/display/Projection.h"

namespace {

// Written as the program always computed it: 16 * x + 176 - 16 and 176 - 16 * y - 16,
// each step rounded to a single.
constexpr float kShiftedOrigin = kOriginPixel + kPixelsPerUnit;

float PixelX(float planeX)
{
    float v = kPixelsPerUnit * planeX;
    v = v + kShiftedOrigin;
    return v - kPixelsPerUnit;
}

float PixelY(float planeY)
{
    float v = kPixelsPerUnit * planeY;
    v = kShiftedOrigin - v;
    return v - kPixelsPerUnit;
}

} // namespace

PixelPoint PlanePixel(float planeX, float planeY)
{
    return {PixelX(planeX), PixelY(planeY)};
}

PlanePoint Projection::Plane(const Vertex& v) const
{
    if (!oblique_)
        return {v.x, v.y};
    return {v.x - v.z / depthX_, v.y - v.z / depthY_};
}

PixelPoint Projection::Pixel(const Vertex& v) const
{
    const PlanePoint plane = Plane(v);
    return PlanePixel(plane.x, plane.y);
}

void ToPixel(Segment& s)
{
    s.x1 = PixelX(s.x1);
    s.y1 = PixelY(s.y1);
    s.x2 = PixelX(s.x2);
    s.y2 = PixelY(s.y2);
}
