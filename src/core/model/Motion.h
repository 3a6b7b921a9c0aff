// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A transformation step as a movement (動き): where every point is at a moment between the step's
// start and its end, so that a front end can show a rotation turning, a translation sliding, a
// scaling growing and a reflection folding over its mirror. Computed in double for the frames
// that are drawn between; the step itself is always the classic one, with its own rounding.
#include "core/model/Program.h"
#include "core/model/TransformationTable.h"
#include "core/model/Transformations.h"

#include <optional>

struct Motion {
    enum class Kind : uint8_t {
        Slide,    // by vector
        Turn,     // by degrees about the line through point with direction axis
        Grow,     // about point by factors (a factor 0 leaves its coordinate, as the classic scaling)
        Fold,     // over the plane through point with normal axis: at the middle on the plane
        HalfTurn, // about the line through point parallel to z, while z goes through point's z
    };
    Kind kind = Kind::Slide;
    Triple vector;
    Vertex point;
    Triple axis;
    double degrees = 0;
    Triple factors;
};

// Where from is at t (0 the start, 1 the end of the step), in double.
Vertex MotionAt(const Motion& motion, const Vertex& from, double t);

// The movement of one step of kind with the parameters in program.state; none where there is no
// movement to show (a zero axis, normal or direction: the step refuses).
std::optional<Motion> MotionOf(const Program& program, TransformationKind kind);
// The movement of the reflection dialog's kinds: the half turns about the axes (which is what the
// classic reflections in an axis are), the origin's as HalfTurn.
std::optional<Motion> MotionOfReflection(ReflectionKind kind, const Triple& axis);
