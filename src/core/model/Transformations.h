// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Translation, scaling, rotation and reflection of the current figure. Pure maths: a refusal
// comes back as an outcome with its reason, which the caller tells; drawing is up to the caller.
//
// Every operation computes all new coordinates before it writes any. A coordinate that would
// leave the single range gives Outcome::Overflow: no vertex and no field of the state changes.
#include "core/model/Outcome.h"
#include "core/model/Program.h"

#include <optional>

// By state.translation; refused when it is (0, 0, 0).
Outcome Translate(Program& program);
// By state.scaleFactors; refused when they are (1, 1, 1). A factor of exactly 0 leaves its
// coordinate alone: zero does not flatten the figure.
Outcome Scale(Program& program);
// By angle degrees about axis; refused for angle 0 and for an axis of length 0.
Outcome RotateAboutAxis(Program& program, float angle, const Triple& axis);
// Half turn about state.reflectionAxis (the continuous transformation's reflection).
Outcome ReflectAboutAxis(Program& program);

// The reflections of the reflection dialog, with the codes the dialog holds them by.
enum class ReflectionKind : int {
    XAxis = 0,  // y and z change sign; the axis becomes (1, 0, 0)
    YAxis = 1,  // x and z change sign; (0, 1, 0)
    ZAxis = 2,  // x and y change sign; (0, 0, 1)
    Origin = 3, // all three change sign; the axis stays as it was
    FreeAxis = 4, // a half turn about the given axis, which becomes state.reflectionAxis even
                  // when the turn refuses it (a zero axis)
};
// The kind of a dialog's code; none for any other number.
std::optional<ReflectionKind> ReflectionKindOf(int code);
Outcome Reflect(Program& program, ReflectionKind kind, const Triple& axis = Triple{});

// The matrix of the last rotation that was carried out.
const RotationMatrix& LastRotationMatrix(const Program& program);
