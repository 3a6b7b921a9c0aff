// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Translation, scaling, rotation and reflection of the current figure. Pure maths: a refusal
// comes back as an outcome with its reason, which the caller tells; drawing is up to the caller.
//
// Every operation computes all new coordinates before it writes any. A coordinate that would
// leave the single range gives Outcome::Overflow: no vertex and no field of the state changes.
#include "model/Outcome.h"
#include "model/Program.h"

// By state.kyori; refused when it is (0, 0, 0).
Outcome Idou(Program& program);
// By state.bairitsu; refused when it is (1, 1, 1). A factor of exactly 0 leaves its coordinate.
Outcome Kakudai(Program& program);
// By angle degrees about axis; refused for angle 0 and for an axis of length 0.
Outcome RotateAboutAxis(Program& program, float angle, const Triple& axis);
// Half turn about state.taishoAxis.
Outcome ReflectAboutAxis(Program& program);
// Kinds: 0 x axis, 1 y axis, 2 z axis, 3 origin (exact changes of sign), 4 free axis (a half
// turn about axis, which becomes state.taishoAxis even when the turn refuses it).
Outcome ReflectFigure(Program& program, int kind, const Triple& axis = Triple{});

constexpr int kReflectInFreeAxis = 4;

// The matrix of the last rotation that was carried out.
const RotationMatrix& LastRotationMatrix(const Program& program);
