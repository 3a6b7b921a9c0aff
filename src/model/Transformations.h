#pragma once
// Translation, scaling, rotation and reflection of the current figure. Pure maths: the
// refusals are told through the message box, drawing is up to the callers.
//
// Every operation computes all new coordinates before it writes any. A coordinate that would
// leave the single range shows "オーバーフローしました。" and the step counts as refused:
// no vertex and no field of the state changes.
#include "model/GlobalState.h"
#include "model/Program.h"
#include <cstdint>

// -1 when the figure was translated by state.kyori, 0 when refused.
int16_t Idou(Program& program);
// true when the figure was scaled by state.bairitsu, false when refused.
bool Kakudai(Program& program);
// -1 when rotated by angle degrees about axis, 0 when refused.
int16_t RotateAboutAxis(Program& program, float angle, const Triple& axis);
// Half turn about state.taishoAxis.
int16_t ReflectAboutAxis(Program& program);
// Kinds: 0 x axis, 1 y axis, 2 z axis, 3 origin, 4 free axis (uses axis).
void ReflectFigure(Program& program, int kind, const Triple& axis = Triple{});

// The matrix of the last rotation that was carried out.
const RotationMatrix& LastRotationMatrix(const Program& program);
