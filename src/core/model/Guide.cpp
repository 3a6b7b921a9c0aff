// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/model/Guide.h"

#include "core/model/Vector3.h"

#include <algorithm>
#include <cmath>

namespace {

using namespace vector3;

// The margin of a mirror plane's square beyond the feet of the figure's vertices, and its least
// half side.
constexpr double kPlaneMargin = 1;
constexpr double kLeastPlaneExtent = 2;

// The foot of p on the line through point with unit direction u.
Vector3 FootOnLine(const Vector3& p, const Vector3& point, const Vector3& u)
{
    // u must have length 1: only then is the dot product the signed distance from point to the
    // foot.
    const double along = Dot(Minus(p, point), u);
    return {point.x + along * u.x, point.y + along * u.y, point.z + along * u.z};
}

// The foot of p on the plane through point with unit normal n.
Vector3 FootOnPlane(const Vector3& p, const Vector3& point, const Vector3& n)
{
    const double off = Dot(Minus(p, point), n);
    return {p.x - off * n.x, p.y - off * n.y, p.z - off * n.z};
}

// Exact comparison of the coordinates, without tolerance: 0 and -0 count as equal, while a NaN
// coordinate makes a vertex differ even from itself.
bool Same(const Vertex& a, const Vertex& b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

// The figure after one step of kind, when it would be done.
std::optional<FigureStore> After(const Program& program, TransformationKind kind)
{
    // The step changes the program it is given, so it runs on a copy and the caller's figure stays
    // as it is. A refused step gives nullopt, which GuideOf takes as "no arc and no links".
    Program trial = program;
    if (!TransformationOf(kind).step(trial).done())
        return std::nullopt;
    return trial.figure;
}

int VertexCount(const Program& program)
{
    // The clamp keeps each loop over the vertices inside the table, whatever the stored count: -1
    // gives 0 and 50 gives 45.
    return std::clamp<int>(program.figure.vertexCount, 0, kMaxVertices);
}

// Every vertex joined to its image.
void LinkImages(Guide& guide, const Program& program, const FigureStore& after)
{
    for (int i = 0; i < VertexCount(program); ++i) {
        const Vertex& from = program.figure.vertices[static_cast<size_t>(i)];
        const Vertex& to = after.vertices[static_cast<size_t>(i)];
        // A vertex that the step leaves in place, such as one on the mirror, would give a segment
        // of no length.
        if (!Same(from, to))
            guide.links.push_back({from, to});
    }
}

// The arc of the first vertex off the axis (A, unless A is on it), and the two radii from its
// foot.
void ArcOfFirstVertex(Guide& guide, const Program& program, const FigureStore& after, const Triple& point,
                      const Triple& direction, float degrees)
{
    for (int i = 0; i < VertexCount(program); ++i) {
        const Vertex& a = program.figure.vertices[static_cast<size_t>(i)];
        // The foot is worked out in double and rounded to single before the comparison, so a
        // vertex whose distance from the axis is lost in that rounding counts as lying on it and
        // is passed over.
        const Vertex foot = Single(FootOnLine(Of(a), Of(point), Unit(Of(direction))));
        if (Same(foot, a))
            continue;
        guide.arc = Guide::Arc{foot, direction, a, degrees};
        guide.links.push_back({foot, a});
        // The second radius ends at the image that the step itself computed, not at a point
        // derived from the arc's angle. If every vertex lies on the axis, the loop runs out and
        // the guide gets neither arc nor radii.
        guide.links.push_back({foot, after.vertices[static_cast<size_t>(i)]});
        return;
    }
}

// Centres the square on the foot of the vertices' mean and makes it large enough for the foot of
// each vertex. The normal must not be zero, since it is scaled to unit length here; GuideOf checks
// that before calling.
Guide::Plane PlaneUnderFigure(const Program& program, const Triple& point, const Triple& normal)
{
    const Vector3 n = Unit(Of(normal));
    const int count = VertexCount(program);
    // Without vertices there is no mean to divide out, and the square stays centred on the plane's
    // own point.
    Vector3 middle = Of(point);
    if (count > 0) {
        Vector3 sum{0, 0, 0};
        for (int i = 0; i < count; ++i) {
            const Vector3 v = Of(program.figure.vertices[static_cast<size_t>(i)]);
            sum = {sum.x + v.x, sum.y + v.y, sum.z + v.z};
        }
        middle = FootOnPlane({sum.x / count, sum.y / count, sum.z / count}, Of(point), n);
    }
    double extent = 0;
    for (int i = 0; i < count; ++i) {
        const Vector3 foot = FootOnPlane(Of(program.figure.vertices[static_cast<size_t>(i)]), Of(point), n);
        const Vector3 d = Minus(foot, middle);
        // The extent is the largest difference along a single coordinate, not the distance: a foot
        // 3 off in x and 4 off in y gives 4, not 5.
        extent = std::max({extent, std::abs(d.x), std::abs(d.y), std::abs(d.z)});
    }
    // The margin is added before the lower limit applies: an extent of 3.5 gives 4.5, while a
    // single vertex has extent 0 and gets 2 rather than 1.
    return Guide::Plane{Single(middle), normal, static_cast<float>(std::max(extent + kPlaneMargin, kLeastPlaneExtent))};
}

} // namespace

// Tries the step once on a copy, then fills in the guide in two stages: first what the parameters
// alone fix, then the arc or links if the trial gave a figure. A new kind needs its own case here,
// or it falls through to nullopt.
std::optional<Guide> GuideOf(const Program& program, TransformationKind kind)
{
    const CentredParameters& c = program.state.centred;
    Guide guide;
    const std::optional<FigureStore> after = After(program, kind);
    switch (kind) {
    case TransformationKind::Translation:
    case TransformationKind::Rotation:
    case TransformationKind::Scaling:
    case TransformationKind::Reflection: return std::nullopt;
    case TransformationKind::RotationAboutPoint: {
        const Vertex centre{c.turnCentre.x, c.turnCentre.y, 0};
        guide.centre = centre;
        // The axis runs parallel to z through the centre, so the foot of a vertex keeps the
        // vertex's own z: with centre (1, 2), a vertex at (4, 2, 5) has its foot at (1, 2, 5).
        if (after)
            ArcOfFirstVertex(guide, program, *after, centre, {0, 0, 1}, c.turnAngle);
        return guide;
    }
    case TransformationKind::RotationAboutLine:
        // A zero direction fixes no line, and Guide::Line requires one that is not zero; the guide
        // is then returned without it.
        if (!c.axisDirection.All(0))
            guide.line = Guide::Line{c.axisPoint, c.axisDirection};
        if (after)
            ArcOfFirstVertex(guide, program, *after, c.axisPoint, c.axisDirection, c.axisAngle);
        return guide;
    case TransformationKind::ReflectionInLine: {
        const Vertex point{c.mirrorPoint.x, c.mirrorPoint.y, 0};
        // mirrorOther is either a second point on the line or the direction itself. As points, (1,
        // 2) and (4, 6) give the direction (3, 4, 0); two equal points give zero, and no line is
        // shown.
        const Triple direction = c.mirrorByTwoPoints
            ? Triple{c.mirrorOther.x - c.mirrorPoint.x, c.mirrorOther.y - c.mirrorPoint.y, 0}
            : Triple{c.mirrorOther.x, c.mirrorOther.y, 0};
        if (!direction.All(0))
            guide.line = Guide::Line{point, direction};
        if (after)
            LinkImages(guide, program, *after);
        return guide;
    }
    case TransformationKind::ReflectionInPlane: {
        Triple point;
        Triple normal;
        // Only PointNormal can yield a zero normal; the other three are constant unit vectors.
        switch (c.plane) {
        case MirrorPlane::XY: normal = {0, 0, 1}; break;
        case MirrorPlane::YZ: normal = {1, 0, 0}; break;
        case MirrorPlane::ZX: normal = {0, 1, 0}; break;
        case MirrorPlane::PointNormal: point = c.planePoint; normal = c.planeNormal; break;
        }
        if (!normal.All(0))
            guide.plane = PlaneUnderFigure(program, point, normal);
        if (after)
            LinkImages(guide, program, *after);
        return guide;
    }
    case TransformationKind::PointReflection:
        guide.centre = c.pointCentre;
        if (after)
            LinkImages(guide, program, *after);
        return guide;
    case TransformationKind::ScalingAboutCentre:
        guide.centre = c.scaleCentre;
        if (after) {
            // The rays from the centre: to the image where it lies beyond the vertex.
            for (int i = 0; i < VertexCount(program); ++i) {
                const Vertex& from = program.figure.vertices[static_cast<size_t>(i)];
                const Vertex& to = after->vertices[static_cast<size_t>(i)];
                const Vector3 a = Minus(Of(from), Of(c.scaleCentre));
                const Vector3 b = Minus(Of(to), Of(c.scaleCentre));
                // Squared lengths suffice to compare distances. With factor 2 the ray ends at the
                // image, with 0.5 at the vertex, so for a positive factor one segment passes
                // through both. At equal distances, as with factor -1, the vertex is taken.
                const Vertex& far = Dot(b, b) > Dot(a, a) ? to : from;
                // A vertex at the centre stays there and would give a ray of no length.
                if (!Same(far, c.scaleCentre))
                    guide.links.push_back({c.scaleCentre, far});
            }
        }
        return guide;
    }
    return std::nullopt;
}
