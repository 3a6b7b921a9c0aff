// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Figure -> plane -> pixel mapping of the drawing area: the oblique or flat projection, then 16
// pixels per unit with the origin at pixel (160, 160). Everything drawn in figure or plane
// coordinates goes through a Projection, so that it follows the view settings of the state
// (core/model/ViewSettings.h): a turned view, the front, top and side views, a moved scale and
// centre. At the settings' start values every number is the classic one, bit for bit.
#include "core/model/ProgramState.h"
#include "core/model/Triple.h"

#include <array>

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

// Pixels per coordinate unit, and the pixel of the plane's origin, of the classic view.
constexpr float kPixelsPerUnit = kClassicScale;
constexpr float kOriginPixel = kClassicOrigin;

// The pixel of a plane point at the classic scale (no projection).
PixelPoint PlanePixel(float planeX, float planeY);

// A direction in figure coordinates, in doubles.
using Direction = std::array<double, 3>;

class Projection {
public:
    // displayMode 3 is the oblique view: a point one unit further along z is drawn 1/depthX units
    // to the left and 1/depthY units lower. Any other mode is flat: z is ignored. The classic
    // scale and direction.
    Projection(int displayMode, float depthX, float depthY);
    // The same in the view: turned (three-dimensional only), scaled and moved.
    Projection(int displayMode, float depthX, float depthY, const ViewSettings& view);
    // The view of state.displayMode with the state's divisors and view settings.
    static Projection Of(const ProgramState& state)
    {
        return Projection(state.displayMode, state.depthX, state.depthY, state.view);
    }

    bool oblique() const { return oblique_; }
    float depthX() const { return depthX_; }
    float depthY() const { return depthY_; }
    // Three-dimensional and seen from another direction than the classic one.
    bool turned() const { return turned_; }
    float scale() const { return scale_; }

    // The plane point of a figure point.
    PlanePoint Plane(const Vertex& v) const;
    // The pixel of a figure point.
    PixelPoint Pixel(const Vertex& v) const;
    // The pixel of a plane point, and the plane point of a pixel.
    PixelPoint PlanePixel(float planeX, float planeY) const;
    PlanePoint PlaneOfPixel(float px, float py) const;
    // The direction towards the viewer, in figure coordinates (unit length): the points along
    // it share one pixel, and a face whose outer side looks this way is seen.
    Direction TowardsViewer() const;

private:
    bool oblique_;
    bool turned_ = false;
    bool orthographic_ = false;
    float depthX_;
    float depthY_;
    float scale_ = kClassicScale;
    float originX_ = kClassicOrigin;
    float originY_ = kClassicOrigin;
    // Rows: the turn of the figure about the origin (identity when not turned).
    std::array<double, 9> turn_{1, 0, 0, 0, 1, 0, 0, 0, 1};
};

// A segment of four singles; ToPixel turns its plane end points into pixels at the classic
// scale, in place.
struct Segment {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
void ToPixel(Segment& segment);
// The same at the projection's scale and centre.
void ToPixel(Segment& segment, const Projection& view);

// The pixel of a vertex in the view.
inline PixelPoint ProjectVertex(const Projection& view, const Vertex& vertex)
{
    return view.Pixel(vertex);
}
