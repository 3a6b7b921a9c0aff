// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The transformations about any centre, line or plane. Each follows the classic rounding step by
// step: about a point P it is the classic translation by -P, the classic operation about the
// origin, and the classic translation by P (a zero component of P adds nothing, as in the
// classic translation), so that its singles are bit for bit those of the three classic steps.
// The reflections in a line or a plane that is not a coordinate plane use the mirror matrix
// I - 2nn' of the unit normal n, built and applied as the classic rotation builds and applies
// its matrix: n as singles, each entry evaluated in double and stored as a single, each new
// coordinate a sum in double stored as a single.
//
// As the classic operations: every new coordinate is computed before any is written, a refusal
// comes back with its reason, and an overflow leaves the figure as it was.
#include "core/model/CentredParameters.h"
#include "core/model/Outcome.h"
#include "core/model/Program.h"

// By angle degrees about the line through (centre.x, centre.y) parallel to z (centre.z is not
// used); refused for angle 0.
Outcome RotateAboutPoint(Program& program, const Triple& centre, float angle);
// By angle degrees about the line through point with direction (the classic rotation's axis:
// right-handed, its length does not matter); refused for angle 0 and for a zero direction.
Outcome RotateAboutLine(Program& program, const Triple& point, const Triple& direction, float angle);
// In the line of the plane through point with direction (their z components are not used);
// z stays as it is. Refused for a zero direction.
Outcome ReflectInLine(Program& program, const Triple& point, const Triple& direction);
// In the line of the plane through a and b: the direction b - a as singles; refused when the two
// points are the same in the plane.
Outcome ReflectInLineThrough(Program& program, const Triple& a, const Triple& b);
// In a coordinate plane (an exact change of sign, as the classic reflections in an axis), or in
// the plane through point perpendicular to normal (refused for a zero normal).
Outcome ReflectInPlane(Program& program, MirrorPlane plane, const Triple& point = {}, const Triple& normal = {});
// In the point centre: the classic translation by -centre, every sign changed (exact), the
// classic translation back.
Outcome ReflectInPoint(Program& program, const Triple& centre);
// By factor about centre in all three directions; refused for the factors 1 and 0.
Outcome ScaleAboutCentre(Program& program, const Triple& centre, float factor);

// The same with the parameters of state.centred (the steps of the continuous letters).
Outcome RotateAboutPointByState(Program& program);
Outcome RotateAboutLineByState(Program& program);
Outcome ReflectInLineByState(Program& program);
Outcome ReflectInPlaneByState(Program& program);
Outcome ReflectInPointByState(Program& program);
Outcome ScaleAboutCentreByState(Program& program);

