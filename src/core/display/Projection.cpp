// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/display/Projection.h"

#include <cmath>

namespace {

// Written as the program always computed it: s * x + (o + s) - s and (o + s) - s * y - s, each
// step rounded to a single; at the classic scale and origin 16 * x + 176 - 16 and
// 176 - 16 * y - 16.
float PixelX(float planeX, float scale, float origin)
{
    float v = scale * planeX;
    v = v + (origin + scale);
    return v - scale;
}

float PixelY(float planeY, float scale, float origin)
{
    float v = scale * planeY;
    v = (origin + scale) - v;
    return v - scale;
}

struct SinCos {
    double sin;
    double cos;
};

// Exact at the quarter turns, so that the front, top and side views are exact.
SinCos OfDegrees(double degrees)
{
    const double turns = degrees / 90.0;
    if (turns == std::floor(turns)) {
        switch (static_cast<int>(std::fmod(std::fmod(turns, 4.0) + 4.0, 4.0))) {
        case 0: return {0, 1};
        case 1: return {1, 0};
        case 2: return {0, -1};
        default: return {-1, 0};
        }
    }
    const double radians = degrees * (std::acos(-1.0) / 180.0);
    return {std::sin(radians), std::cos(radians)};
}

} // namespace

PixelPoint PlanePixel(float planeX, float planeY)
{
    return {PixelX(planeX, kClassicScale, kClassicOrigin), PixelY(planeY, kClassicScale, kClassicOrigin)};
}

Projection::Projection(int displayMode, float depthX, float depthY)
    : oblique_(displayMode == 3), depthX_(depthX), depthY_(depthY)
{
}

Projection::Projection(int displayMode, float depthX, float depthY, const ViewSettings& view)
    : Projection(displayMode, depthX, depthY)
{
    scale_ = view.scale;
    originX_ = view.originX;
    originY_ = view.originY;
    if (!oblique_ || !Turned(view))
        return;
    turned_ = true;
    orthographic_ = view.projection == ViewProjection::Orthographic;
    // The turn about y by yaw, then about the view's x axis by pitch.
    const SinCos a = OfDegrees(view.yaw);
    const SinCos b = OfDegrees(view.pitch);
    turn_ = {a.cos,          0,     a.sin,           //
             b.sin * a.sin,  b.cos, -b.sin * a.cos,  //
             -b.cos * a.sin, b.sin, b.cos * a.cos};
}

PlanePoint Projection::Plane(const Vertex& v) const
{
    if (!oblique_)
        return {v.x, v.y};
    if (!turned_)
        return {v.x - v.z / depthX_, v.y - v.z / depthY_};
    const double x = v.x, y = v.y, z = v.z;
    const double tx = turn_[0] * x + turn_[1] * y + turn_[2] * z;
    const double ty = turn_[3] * x + turn_[4] * y + turn_[5] * z;
    if (orthographic_)
        return {static_cast<float>(tx), static_cast<float>(ty)};
    const double tz = turn_[6] * x + turn_[7] * y + turn_[8] * z;
    return {static_cast<float>(tx - tz / depthX_), static_cast<float>(ty - tz / depthY_)};
}

PixelPoint Projection::Pixel(const Vertex& v) const
{
    const PlanePoint plane = Plane(v);
    return PlanePixel(plane.x, plane.y);
}

PixelPoint Projection::PlanePixel(float planeX, float planeY) const
{
    return {PixelX(planeX, scale_, originX_), PixelY(planeY, scale_, originY_)};
}

PlanePoint Projection::PlaneOfPixel(float px, float py) const
{
    return {static_cast<float>((static_cast<double>(px) - originX_) / scale_),
            static_cast<float>((static_cast<double>(originY_) - py) / scale_)};
}

Direction Projection::TowardsViewer() const
{
    if (!oblique_)
        return {0, 0, 1};
    // In the view's own coordinates: along z when seen straight, else the oblique drawing's
    // direction (x - z/depthX and y - z/depthY stay the same along (1/depthX, 1/depthY, 1)).
    Direction inView{0, 0, 1};
    if (!orthographic_)
        inView = {1.0 / depthX_, 1.0 / depthY_, 1.0};
    // Back to the figure's coordinates: the turn's transpose.
    Direction d{turn_[0] * inView[0] + turn_[3] * inView[1] + turn_[6] * inView[2],
                turn_[1] * inView[0] + turn_[4] * inView[1] + turn_[7] * inView[2],
                turn_[2] * inView[0] + turn_[5] * inView[1] + turn_[8] * inView[2]};
    const double length = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    for (double& c : d)
        c /= length;
    return d;
}

void ToPixel(Segment& s)
{
    ToPixel(s, Projection(2, 1, 1));
}

void ToPixel(Segment& s, const Projection& view)
{
    const PixelPoint a = view.PlanePixel(s.x1, s.y1);
    const PixelPoint b = view.PlanePixel(s.x2, s.y2);
    s.x1 = a.x;
    s.y1 = a.y;
    s.x2 = b.x;
    s.y2 = b.y;
}
