// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/model/Transformations.h"

#include "core/model/Messages.h"
#include "core/runtime/BasicNumbers.h"
#include "core/runtime/RuntimeError.h"

#include <cmath>

namespace {

// Runs action; an overflow inside it becomes the outcome, any other run-time error passes on.
template <class Action>
Outcome Guarded(const Action& action)
{
    try {
        action();
        return Outcome::Done();
    } catch (const rt::RuntimeError& e) {
        if (e.number() != rt::ErrOverflow)
            throw;
        return Outcome::Overflow();
    }
}

// Moves the figure on a scratch copy of the table and keeps the result only when every new
// coordinate fitted, so that an overflow leaves the whole figure as it was.
template <class Move>
Outcome MoveVertices(FigureStore& figure, const Move& move)
{
    VertexTable scratch = figure.vertices;
    Outcome outcome = Guarded([&] { move(scratch); });
    if (outcome.done())
        figure.vertices = scratch;
    return outcome;
}

constexpr float Triple::*kComponents[] = {&Triple::x, &Triple::y, &Triple::z};

// Combines every coordinate with its component of v, component by component in the order
// x, y, z; a component equal to skip leaves its coordinate alone.
void CombineEach(VertexTable& table, int count, const Triple& v, float skip, float (*combine)(float, float))
{
    for (float Triple::*c : kComponents) {
        const float amount = v.*c;
        if (amount == skip)
            continue;
        for (int i = 0; i < count; ++i)
            table[i].*c = combine(table[i].*c, amount);
    }
}

float Sng(double value)
{
    return static_cast<float>(value);
}

// Rodrigues' formula with the rounding of the program: unit axis, angle, sine, cosine and
// 1 - cosine are singles; each entry is evaluated in double from them and stored as a single.
RotationMatrix RotationMatrixOf(const Triple& axis, float length, float angle, float radiansPerDegree)
{
    // Quotient and product of two singles: the same single whether rounded from double or not.
    const double ux = axis.x / length;
    const double uy = axis.y / length;
    const double uz = axis.z / length;
    const float theta = angle * radiansPerDegree;
    const double s = Sng(std::sin(static_cast<double>(theta)));
    const double c = Sng(std::cos(static_cast<double>(theta)));
    const double f = Sng(1.0 - c);
    return {{
        {Sng(ux * ux * f + c), Sng(ux * uy * f + uz * s), Sng(ux * uz * f - uy * s)},
        {Sng(uy * ux * f - uz * s), Sng(uy * uy * f + c), Sng(uy * uz * f + ux * s)},
        {Sng(uz * ux * f + uy * s), Sng(uz * uy * f - ux * s), Sng(uz * uz * f + c)},
    }};
}

void RotateVertex(Vertex& v, const RotationMatrix& m)
{
    const double x = v.x;
    const double y = v.y;
    const double z = v.z;
    v.x = rt::CSng(x * m[0].x + y * m[1].x + z * m[2].x);
    v.y = rt::CSng(x * m[0].y + y * m[1].y + z * m[2].y);
    v.z = rt::CSng(x * m[0].z + y * m[1].z + z * m[2].z);
}

Outcome Rotate(Program& program, float angle, const Triple& givenAxis)
{
    if (angle == 0)
        return Outcome::Refused(std::u16string(msg::kZeroAngle));
    const Triple axis = givenAxis; // may be a field of the state; never changed
    float length = 0;
    const Outcome measured = Guarded([&] {
        const double x = axis.x;
        const double y = axis.y;
        const double z = axis.z;
        length = rt::CSng(std::sqrt(x * x + y * y + z * z));
    });
    if (!measured.done())
        return measured;
    if (length == 0)
        return Outcome::Refused(std::u16string(msg::kBadAxis));
    const RotationMatrix m = RotationMatrixOf(axis, length, angle, program.state.radiansPerDegree);
    const int count = program.figure.vertexCount;
    const Outcome outcome = MoveVertices(program.figure, [&](VertexTable& table) {
        for (int i = 0; i < count; ++i)
            RotateVertex(table[i], m);
    });
    if (outcome.done())
        program.rotationMatrix = m;
    return outcome;
}

// The exact reflections: which coordinates change sign, and the axis they leave behind.
struct SignChange {
    bool x, y, z;
    bool setsAxis;
    Triple axis;
};
constexpr SignChange kSignChanges[] = {
    {false, true, true, true, {1, 0, 0}}, // in the x axis
    {true, false, true, true, {0, 1, 0}}, // in the y axis
    {true, true, false, true, {0, 0, 1}}, // in the z axis
    {true, true, true, false, {}},        // in the origin
};

void ChangeSigns(Program& program, const SignChange& change)
{
    FigureStore& figure = program.figure;
    for (int i = 0; i < figure.vertexCount; ++i) {
        Vertex& v = figure.vertices[i];
        if (change.x)
            v.x = -v.x;
        if (change.y)
            v.y = -v.y;
        if (change.z)
            v.z = -v.z;
    }
    if (change.setsAxis)
        program.state.reflectionAxis = change.axis;
}

} // namespace

Outcome Translate(Program& program)
{
    const Triple translation = program.state.translation;
    if (translation.All(0))
        return Outcome::Refused(std::u16string(msg::kZeroTranslation));
    const int count = program.figure.vertexCount;
    return MoveVertices(program.figure, [&](VertexTable& table) {
        CombineEach(table, count, translation, 0, &rt::AddSingle);
    });
}

Outcome Scale(Program& program)
{
    const Triple factors = program.state.scaleFactors;
    if (factors.All(1))
        return Outcome::Refused(std::u16string(msg::kUnitScale));
    const int count = program.figure.vertexCount;
    return MoveVertices(program.figure, [&](VertexTable& table) {
        CombineEach(table, count, factors, 0, &rt::MulSingle);
    });
}

Outcome RotateAboutAxis(Program& program, float angle, const Triple& axis)
{
    return Rotate(program, angle, axis);
}

Outcome ReflectAboutAxis(Program& program)
{
    return Rotate(program, 180, program.state.reflectionAxis);
}

std::optional<ReflectionKind> ReflectionKindOf(int code)
{
    if (code < static_cast<int>(ReflectionKind::XAxis) || code > static_cast<int>(ReflectionKind::FreeAxis))
        return std::nullopt;
    return static_cast<ReflectionKind>(code);
}

Outcome Reflect(Program& program, ReflectionKind kind, const Triple& axis)
{
    if (kind != ReflectionKind::FreeAxis) {
        ChangeSigns(program, kSignChanges[static_cast<int>(kind)]);
        return Outcome::Done();
    }
    // The axis is kept even when the half turn refuses it (a zero axis), so that a later
    // reflection about state.reflectionAxis refuses it again. An overflow changes nothing.
    const Triple previous = program.state.reflectionAxis;
    program.state.reflectionAxis = axis;
    const Outcome outcome = Rotate(program, 180, program.state.reflectionAxis);
    if (outcome.kind == Outcome::Kind::Overflow)
        program.state.reflectionAxis = previous;
    return outcome;
}

const RotationMatrix& LastRotationMatrix(const Program& program)
{
    return program.rotationMatrix;
}
