// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts of the report panel: vectors and numbers as the report lines and the vertex editor
// write them, and the report line of each transformation.
#include "core/model/ProgramState.h"
#include "core/model/Triple.h"

#include <string>

// "(" Str(x) "," Str(y) "," Str(z) ")": "( 1, 0, 0)", "( .8, .8, .8)", "(-1, 2.5, 0)".
std::u16string VectorText(float x, float y, float z);
std::u16string VectorText(const Triple& v);
// Str without its leading blanks: ".8", "-2", "0".
std::u16string NumText(float value);

// The report lines of the four operations, from the values in state.
std::u16string TranslationReport(const ProgramState& state);
std::u16string RotationReport(const ProgramState& state);
std::u16string ScalingReport(const ProgramState& state);
std::u16string ReflectionReport(const ProgramState& state);
