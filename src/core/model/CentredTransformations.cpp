// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/model/CentredTransformations.h"

#include "core/model/Messages.h"
#include "core/model/Transformations.h"
#include "core/runtime/BasicNumbers.h"
#include "core/runtime/RuntimeError.h"

#include <cmath>

namespace {

using Matrix = std::array<Triple, 3>; // rows: the images of the unit vectors

Outcome Refused(std::u16string_view reason)
{
    return Outcome::Refused(std::u16string(reason));
}

// Runs action; an overflow inside it becomes the outcome, any other run-time error passes on.
template <class Action>
Outcome Guarded(const Action& action)
{
    try {
        return action();
    } catch (const rt::RuntimeError& e) {
        if (e.number() != rt::ErrOverflow)
            throw;
        return Outcome::Overflow();
    }
}

// The classic translation of the scratch program by v; nothing for a zero vector (which the
// classic translation would refuse: here it only means a centre at the origin).
Outcome Shift(Program& scratch, const Triple& v)
{
    if (v.All(0))
        return Outcome::Done();
    scratch.state.translation = v;
    return Translate(scratch);
}

Triple Negated(const Triple& v)
{
    return {-v.x, -v.y, -v.z};
}

// operation done about the point centre of a scratch copy: the classic translation by -centre,
// the operation, the classic translation back. The figure (and the rotation matrix the
// operation may leave) is kept only when all three were done.
template <class Operation>
Outcome AboutPoint(Program& program, const Triple& centre, const Operation& operation)
{
    Program scratch = program;
    Outcome outcome = Shift(scratch, Negated(centre));
    if (outcome.done())
        outcome = operation(scratch);
    if (outcome.done())
        outcome = Shift(scratch, centre);
    if (!outcome.done())
        return outcome;
    program.figure.vertices = scratch.figure.vertices;
    program.rotationMatrix = scratch.rotationMatrix;
    return outcome;
}

float Sng(double value)
{
    return static_cast<float>(value);
}

// The unit vector of v, each component v / |v| as a single, |v| a single from the double square
// root; none for a zero vector. The length may overflow.
std::optional<Triple> Unit(const Triple& v)
{
    const double x = v.x;
    const double y = v.y;
    const double z = v.z;
    const float length = rt::CSng(std::sqrt(x * x + y * y + z * z));
    if (length == 0)
        return std::nullopt;
    return Triple{v.x / length, v.y / length, v.z / length};
}

// I - 2nn' of a unit normal, each entry evaluated in double from the singles and stored.
Matrix MirrorMatrix(const Triple& n)
{
    const double x = n.x;
    const double y = n.y;
    const double z = n.z;
    return {{
        {Sng(1 - 2 * x * x), Sng(-2 * x * y), Sng(-2 * x * z)},
        {Sng(-2 * y * x), Sng(1 - 2 * y * y), Sng(-2 * y * z)},
        {Sng(-2 * z * x), Sng(-2 * z * y), Sng(1 - 2 * z * z)},
    }};
}

// Every vertex through the matrix, as the classic rotation applies its own; in the plane only,
// the first two rows and columns, with z left as it is.
void Apply(Program& scratch, const Matrix& m, bool planeOnly)
{
    const int count = scratch.figure.vertexCount;
    for (int i = 0; i < count; ++i) {
        Vertex& v = scratch.figure.vertices[static_cast<size_t>(i)];
        const double x = v.x;
        const double y = v.y;
        const double z = v.z;
        if (planeOnly) {
            v.x = rt::CSng(x * m[0].x + y * m[1].x);
            v.y = rt::CSng(x * m[0].y + y * m[1].y);
        } else {
            v.x = rt::CSng(x * m[0].x + y * m[1].x + z * m[2].x);
            v.y = rt::CSng(x * m[0].y + y * m[1].y + z * m[2].y);
            v.z = rt::CSng(x * m[0].z + y * m[1].z + z * m[2].z);
        }
    }
}

void ChangeSigns(Program& scratch, bool x, bool y, bool z)
{
    const int count = scratch.figure.vertexCount;
    for (int i = 0; i < count; ++i) {
        Vertex& v = scratch.figure.vertices[static_cast<size_t>(i)];
        if (x)
            v.x = -v.x;
        if (y)
            v.y = -v.y;
        if (z)
            v.z = -v.z;
    }
}

Outcome Mirror(Program& program, const Triple& point, const Triple& normal, bool planeOnly)
{
    return Guarded([&] {
        const std::optional<Triple> unit = Unit(normal);
        if (!unit)
            return Refused(planeOnly ? msg::kBadDirection : msg::kBadNormal);
        const Matrix m = MirrorMatrix(*unit);
        return AboutPoint(program, point, [&](Program& scratch) {
            return Guarded([&] {
                Apply(scratch, m, planeOnly);
                return Outcome::Done();
            });
        });
    });
}

} // namespace

Outcome RotateAboutPoint(Program& program, const Triple& centre, float angle)
{
    if (angle == 0)
        return Refused(msg::kZeroAngle);
    return AboutPoint(program, Triple{centre.x, centre.y, 0},
                      [&](Program& scratch) { return RotateAboutAxis(scratch, angle, Triple{0, 0, 1}); });
}

Outcome RotateAboutLine(Program& program, const Triple& point, const Triple& direction, float angle)
{
    if (angle == 0)
        return Refused(msg::kZeroAngle);
    if (direction.All(0))
        return Refused(msg::kBadAxis);
    const Triple axis = direction; // may be a field of the state
    return AboutPoint(program, point, [&](Program& scratch) { return RotateAboutAxis(scratch, angle, axis); });
}

Outcome ReflectInLine(Program& program, const Triple& point, const Triple& direction)
{
    // The normal of the line in the plane: the direction turned a quarter (exact).
    return Mirror(program, Triple{point.x, point.y, 0}, Triple{-direction.y, direction.x, 0}, true);
}

Outcome ReflectInLineThrough(Program& program, const Triple& a, const Triple& b)
{
    Triple direction;
    const Outcome measured = Guarded([&] {
        direction = Triple{rt::AddSingle(b.x, -a.x), rt::AddSingle(b.y, -a.y), 0};
        return Outcome::Done();
    });
    if (!measured.done())
        return measured;
    if (direction.All(0))
        return Refused(msg::kSamePoints);
    return ReflectInLine(program, a, direction);
}

Outcome ReflectInPlane(Program& program, MirrorPlane plane, const Triple& point, const Triple& normal)
{
    switch (plane) {
    case MirrorPlane::XY: ChangeSigns(program, false, false, true); return Outcome::Done();
    case MirrorPlane::YZ: ChangeSigns(program, true, false, false); return Outcome::Done();
    case MirrorPlane::ZX: ChangeSigns(program, false, true, false); return Outcome::Done();
    case MirrorPlane::PointNormal: break;
    }
    return Mirror(program, point, normal, false);
}

Outcome ReflectInPoint(Program& program, const Triple& centre)
{
    return AboutPoint(program, centre, [](Program& scratch) {
        ChangeSigns(scratch, true, true, true);
        return Outcome::Done();
    });
}

Outcome ScaleAboutCentre(Program& program, const Triple& centre, float factor)
{
    if (factor == 1)
        return Refused(msg::kUnitFactor);
    if (factor == 0)
        return Refused(msg::kZeroFactor);
    return AboutPoint(program, centre, [&](Program& scratch) {
        scratch.state.scaleFactors = Triple{factor, factor, factor};
        return Scale(scratch);
    });
}

Outcome RotateAboutPointByState(Program& program)
{
    const CentredParameters p = program.state.centred;
    return RotateAboutPoint(program, p.turnCentre, p.turnAngle);
}

Outcome RotateAboutLineByState(Program& program)
{
    const CentredParameters p = program.state.centred;
    return RotateAboutLine(program, p.axisPoint, p.axisDirection, p.axisAngle);
}

Outcome ReflectInLineByState(Program& program)
{
    const CentredParameters p = program.state.centred;
    return p.mirrorByTwoPoints ? ReflectInLineThrough(program, p.mirrorPoint, p.mirrorOther)
                               : ReflectInLine(program, p.mirrorPoint, p.mirrorOther);
}

Outcome ReflectInPlaneByState(Program& program)
{
    const CentredParameters p = program.state.centred;
    return ReflectInPlane(program, p.plane, p.planePoint, p.planeNormal);
}

Outcome ReflectInPointByState(Program& program)
{
    return ReflectInPoint(program, Triple(program.state.centred.pointCentre));
}

Outcome ScaleAboutCentreByState(Program& program)
{
    const CentredParameters p = program.state.centred;
    return ScaleAboutCentre(program, p.scaleCentre, p.scaleFactor);
}
