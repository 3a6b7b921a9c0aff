// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/model/Motion.h"

#include "core/model/Vector3.h"

#include <cmath>
#include <numbers>

namespace {

using namespace vector3;

// Rodrigues' formula: right-handed, as the classic rotation.
Vector3 Turned(const Vector3& v, const Vector3& unitAxis, double radians)
{
    // The axis must have unit length, or the result is distorted as well as turned. Turning (1, 0,
    // 0) by 90 degrees about z gives c = 0, s = 1 and kv = (0, 1, 0), hence (0, 1, 0).
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    const Vector3 k = unitAxis;
    const Vector3 kv = Cross(k, v);
    const double along = Dot(k, v) * (1 - c);
    return {v.x * c + kv.x * s + k.x * along, v.y * c + kv.y * s + k.y * along, v.z * c + kv.z * s + k.z * along};
}

double Radians(double degrees)
{
    return degrees * std::numbers::pi / 180;
}

Motion Turn(const Triple& point, const Triple& axis, double degrees)
{
    Motion m;
    m.kind = Motion::Kind::Turn;
    m.point = point;
    // The axis is stored at whatever length it has; MotionAt scales it to unit length.
    m.axis = axis;
    m.degrees = degrees;
    return m;
}

Motion Grow(const Triple& centre, const Triple& factors)
{
    Motion m;
    m.kind = Motion::Kind::Grow;
    m.point = centre;
    m.factors = factors;
    return m;
}

Motion Fold(const Triple& point, const Triple& normal)
{
    Motion m;
    m.kind = Motion::Kind::Fold;
    m.point = point;
    m.axis = normal;
    return m;
}

Motion HalfTurn(const Triple& centre)
{
    Motion m;
    m.kind = Motion::Kind::HalfTurn;
    m.point = centre;
    return m;
}

// The motion is already built when this is called, which does no harm because Turn and Fold only
// store their arguments. Dropping it here keeps a zero axis or normal from reaching the scaling to
// unit length in MotionAt.
std::optional<Motion> Unless(bool zero, const Motion& motion)
{
    if (zero)
        return std::nullopt;
    return motion;
}

} // namespace

// Computes each place directly from the starting vertex, not from the previous moment, so rounding
// does not build up. At t = 0 the vertex is at its start and at t = 1 at its image, up to
// rounding; t is not clamped.
Vertex MotionAt(const Motion& m, const Vertex& from, double t)
{
    const Vector3 v = Of(from);
    const Vector3 p = Of(m.point);
    switch (m.kind) {
    case Motion::Kind::Slide:
        return Single({v.x + t * m.vector.x, v.y + t * m.vector.y, v.z + t * m.vector.z});
    case Motion::Kind::Turn: {
        // The angle is scaled by t, not the coordinates, so the vertex follows the arc: halfway
        // through 90 degrees it has turned 45. The point is subtracted first and added back after,
        // since Turned works about an axis through zero.
        const Vector3 turned = Turned({v.x - p.x, v.y - p.y, v.z - p.z}, Unit(Of(m.axis)), Radians(t * m.degrees));
        return Single({turned.x + p.x, turned.y + p.y, turned.z + p.z});
    }
    case Motion::Kind::Grow: {
        const auto grown = [t](double c, double from, float factor) {
            // A factor of 0 leaves that coordinate unchanged instead of collapsing it onto the
            // centre. Otherwise the distance from the centre changes evenly: factor 3 at t = 0.5
            // gives 1 + 0.5 * 2 = 2 times the distance, and factor -1 passes through the centre at
            // that moment.
            return factor == 0 ? from : c + (from - c) * (1 + t * (factor - 1.0));
        };
        return Single({grown(p.x, v.x, m.factors.x), grown(p.y, v.y, m.factors.y), grown(p.z, v.z, m.factors.z)});
    }
    case Motion::Kind::Fold: {
        const Vector3 n = Unit(Of(m.axis));
        // The dot product is the signed distance from the plane. For a distance of 3, across is 3
        // at t = 0.5, which puts the vertex on the plane, and 6 at t = 1, which puts it as far on
        // the other side.
        const double across = 2 * t * Dot({v.x - p.x, v.y - p.y, v.z - p.z}, n);
        return Single({v.x - across * n.x, v.y - across * n.y, v.z - across * n.z});
    }
    case Motion::Kind::HalfTurn: {
        // No single turn carries a solid into its point reflection, so x and y turn through 180
        // degrees while z shrinks to the centre's height and grows out on the other side. An
        // offset of (2, 0, 3) becomes (0, 2, 0) halfway and (-2, 0, -3) at the end.
        const Vector3 turned = Turned({v.x - p.x, v.y - p.y, 0}, {0, 0, 1}, Radians(t * 180));
        return Single({turned.x + p.x, turned.y + p.y, p.z + (v.z - p.z) * (1 - 2 * t)});
    }
    }
    return from;
}

// Reads the parameters only and does not try the step, unlike GuideOf. A result therefore does not
// mean the step would be done: a zero translation or angle still gives a motion, one that stands
// still.
std::optional<Motion> MotionOf(const Program& program, TransformationKind kind)
{
    const ProgramState& s = program.state;
    const CentredParameters& c = s.centred;
    switch (kind) {
    case TransformationKind::Translation: {
        Motion m;
        m.kind = Motion::Kind::Slide;
        m.vector = s.translation;
        return m;
    }
    case TransformationKind::Rotation: return Unless(s.rotationAxis.All(0), Turn({}, s.rotationAxis, s.rotationAngle));
    case TransformationKind::Scaling: return Grow({}, s.scaleFactors);
    // Mirroring in an axis in space equals a half turn about it: about x, (x, y, z) goes to (x,
    // -y, -z).
    case TransformationKind::Reflection: return Unless(s.reflectionAxis.All(0), Turn({}, s.reflectionAxis, 180));
    case TransformationKind::RotationAboutPoint:
        return Turn({c.turnCentre.x, c.turnCentre.y, 0}, {0, 0, 1}, c.turnAngle);
    case TransformationKind::RotationAboutLine:
        return Unless(c.axisDirection.All(0), Turn(c.axisPoint, c.axisDirection, c.axisAngle));
    case TransformationKind::ReflectionInLine: {
        const Triple from{c.mirrorPoint.x, c.mirrorPoint.y, 0};
        const Triple direction = c.mirrorByTwoPoints
            ? Triple{c.mirrorOther.x - c.mirrorPoint.x, c.mirrorOther.y - c.mirrorPoint.y, 0}
            : Triple{c.mirrorOther.x, c.mirrorOther.y, 0};
        // The line is treated as an upright plane, whose normal is the direction turned by a right
        // angle: (3, 4) gives (-4, 3), and their dot product is -12 + 12 = 0. As the normal has no
        // z part, z does not change.
        return Unless(direction.All(0), Fold(from, {-direction.y, direction.x, 0}));
    }
    case TransformationKind::ReflectionInPlane:
        switch (c.plane) {
        case MirrorPlane::XY: return Fold({}, {0, 0, 1});
        case MirrorPlane::YZ: return Fold({}, {1, 0, 0});
        case MirrorPlane::ZX: return Fold({}, {0, 1, 0});
        case MirrorPlane::PointNormal: return Unless(c.planeNormal.All(0), Fold(c.planePoint, c.planeNormal));
        }
        return std::nullopt;
    case TransformationKind::PointReflection: return HalfTurn(c.pointCentre);
    case TransformationKind::ScalingAboutCentre:
        // One factor serves all three coordinates, so a factor of 0 makes Grow keep the whole
        // vertex where it is.
        return Grow(c.scaleCentre, {c.scaleFactor, c.scaleFactor, c.scaleFactor});
    }
    return std::nullopt;
}

std::optional<Motion> MotionOfReflection(ReflectionKind kind, const Triple& axis)
{
    switch (kind) {
    case ReflectionKind::XAxis: return Turn({}, {1, 0, 0}, 180);
    case ReflectionKind::YAxis: return Turn({}, {0, 1, 0}, 180);
    case ReflectionKind::ZAxis: return Turn({}, {0, 0, 1}, 180);
    // The reflection in the origin reverses all three coordinates, which no Turn can do, hence
    // HalfTurn.
    case ReflectionKind::Origin: return HalfTurn({});
    // Only the free axis comes from the caller and can be zero; the fixed axes need no check.
    case ReflectionKind::FreeAxis: return Unless(axis.All(0), Turn({}, axis, 180));
    }
    return std::nullopt;
}
