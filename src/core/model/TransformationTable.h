// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The transformations as data: for each kind, the step it makes with the state's parameters,
// its report line and its letter in the continuous transformation's command string. A new
// transformation is a new row (and the dialog that sets its parameters).
#include "core/model/Outcome.h"
#include "core/model/Program.h"

#include <span>
#include <string>

enum class TransformationKind {
    Translation,
    Rotation,
    Scaling,
    Reflection,
    // About any centre, line or plane (core/model/CentredTransformations.h).
    RotationAboutPoint,
    RotationAboutLine,
    ReflectionInLine,
    ReflectionInPlane,
    PointReflection,
    ScalingAboutCentre,
};

struct Transformation {
    TransformationKind kind;
    // The command letter; its lower case runs the step too, but only the upper case prints the
    // report line after a continuous run.
    char16_t letter;
    // One step with the parameters in program.state (the reflection of the command string is
    // the half turn about state.reflectionAxis).
    Outcome (*step)(Program& program);
    std::u16string (*report)(const ProgramState& state);
};

// The classic transformations, in the order the continuous dialog prints their report lines.
std::span<const Transformation> Transformations();
// Those, then the transformations about any centre, line or plane, in the order their lines
// follow the classic ones.
std::span<const Transformation> AllTransformations();
const Transformation& TransformationOf(TransformationKind kind);
// The transformation a command letter runs (either case); nullptr for any other character.
const Transformation* TransformationOfLetter(char16_t letter);
