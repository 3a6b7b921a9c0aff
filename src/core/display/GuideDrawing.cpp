// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/display/GuideDrawing.h"

#include "core/display/Projection.h"
#include "core/drawing/Canvas.h"
#include "core/model/Vector3.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using namespace vector3;

constexpr rt::Rgb kGuideRgb = 0x882255; // wine

constexpr int kSolid = 0;
constexpr int kDot = 2;
constexpr int kDashDot = 3;
constexpr int kTransparentFill = 1;

// How far an axis or mirror line reaches on either side of its point: beyond any view.
constexpr double kLineReach = 60;
constexpr double kDegreesPerArcSegment = 5;
constexpr float kCentreRing = 4;
constexpr double kArrowPixels = 7;
constexpr double kArrowDegrees = 25;

class GuidePainter {
public:
    GuidePainter(rt::Canvas& canvas, const ProgramState& state) : canvas_(canvas), view_(Projection::Of(state)) {}

    void Segment(const Vertex& a, const Vertex& b, int style)
    {
        const PixelPoint p = view_.Pixel(a);
        const PixelPoint q = view_.Pixel(b);
        canvas_.drawStyle = style;
        canvas_.Line(p.x, p.y, q.x, q.y, Colour());
    }

    void Polyline(const std::vector<Vertex>& points, int style)
    {
        for (size_t i = 1; i < points.size(); ++i)
            Segment(points[i - 1], points[i], style);
    }

    void Centre(const Vertex& v)
    {
        const PixelPoint at = view_.Pixel(v);
        canvas_.fillStyle = kTransparentFill;
        canvas_.Circle(at.x, at.y, kCentreRing, Colour());
        canvas_.foreColor = Colour();
        canvas_.PSet(at.x, at.y);
    }

    // Two short strokes back from the end of the arc, on either side of its last direction.
    void ArrowHead(const Vertex& before, const Vertex& end)
    {
        const PixelPoint p = view_.Pixel(before);
        const PixelPoint q = view_.Pixel(end);
        const double dx = p.x - q.x;
        const double dy = p.y - q.y;
        const double length = std::hypot(dx, dy);
        if (!(length > 0) || !std::isfinite(length))
            return;
        canvas_.drawStyle = kSolid;
        for (const double sign : {1.0, -1.0}) {
            const double a = sign * kArrowDegrees * std::numbers::pi / 180;
            const double x = (dx * std::cos(a) - dy * std::sin(a)) / length * kArrowPixels;
            const double y = (dx * std::sin(a) + dy * std::cos(a)) / length * kArrowPixels;
            canvas_.Line(q.x, q.y, static_cast<float>(q.x + x), static_cast<float>(q.y + y), Colour());
        }
    }

private:
    static rt::Rgb Colour() { return GuideColour(); }

    rt::Canvas& canvas_;
    Projection view_;
};

} // namespace

rt::Rgb GuideColour()
{
    return rt::Opaque(kGuideRgb);
}

std::vector<Vertex> ArcPoints(const Guide::Arc& arc)
{
    const Vector3 centre = Of(arc.centre);
    const Vector3 k = Unit(Of(arc.axis));
    const Vector3 r{arc.from.x - centre.x, arc.from.y - centre.y, arc.from.z - centre.z};
    const int segments = std::max(1, static_cast<int>(std::ceil(std::abs(arc.degrees) / kDegreesPerArcSegment)));
    std::vector<Vertex> points;
    points.reserve(static_cast<size_t>(segments) + 1);
    for (int i = 0; i <= segments; ++i) {
        const double a = arc.degrees * i / segments * std::numbers::pi / 180;
        const double c = std::cos(a);
        const double s = std::sin(a);
        const Vector3 kr = Cross(k, r);
        const double along = Dot(k, r) * (1 - c);
        points.push_back(Single({centre.x + r.x * c + kr.x * s + k.x * along, centre.y + r.y * c + kr.y * s + k.y * along,
                                 centre.z + r.z * c + kr.z * s + k.z * along}));
    }
    return points;
}

void DrawGuide(rt::Canvas& canvas, const ProgramState& state, const Guide& guide)
{
    const rt::Pen pen = canvas.pen();

    GuidePainter paint(canvas, state);
    if (guide.plane) {
        const Vector3 n = Unit(Of(guide.plane->normal));
        // Two directions of the plane: away from the axis the normal is least along.
        const Vector3 least = std::abs(n.x) <= std::abs(n.y) && std::abs(n.x) <= std::abs(n.z) ? Vector3{1, 0, 0}
            : std::abs(n.y) <= std::abs(n.z)                                                 ? Vector3{0, 1, 0}
                                                                                             : Vector3{0, 0, 1};
        const Vector3 u = Unit(Cross(n, least));
        const Vector3 w = Cross(n, u);
        const Vector3 middle = Of(guide.plane->point);
        const double e = guide.plane->extent;
        static constexpr int kCorners[][2] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}, {1, 1}};
        std::vector<Vertex> square;
        for (const auto& corner : kCorners)
            square.push_back(Single(Along(Along(middle, u, corner[0] * e), w, corner[1] * e)));
        paint.Polyline(square, kDashDot);
    }
    if (guide.line) {
        const Vector3 point = Of(guide.line->point);
        const Vector3 u = Unit(Of(guide.line->direction));
        paint.Segment(Single(Along(point, u, -kLineReach)), Single(Along(point, u, kLineReach)), kDashDot);
    }
    for (const auto& link : guide.links)
        paint.Segment(link[0], link[1], kDot);
    if (guide.arc) {
        const std::vector<Vertex> points = ArcPoints(*guide.arc);
        paint.Polyline(points, kSolid);
        if (points.size() >= 2)
            paint.ArrowHead(points[points.size() - 2], points.back());
    }
    if (guide.centre)
        paint.Centre(*guide.centre);

    canvas.SetPen(pen);
}
