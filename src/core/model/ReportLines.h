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

// "(" Str(x) "," Str(y) ")": a point of the plane, "( 1,-2)".
std::u16string PointText(float x, float y);
// The report lines of the transformations about any centre, line or plane, from state.centred:
// "回転移動 中心( 0, 0)  90°", "回転移動 点( 0, 0, 0)軸( 0, 0, 1)  90°",
// "対称移動 直線 点( 0, 0)点( 1, 1)" (or "点( 0, 0)向き( 1, 1)"), "対称移動 ｘｙ平面" (or
// "対称移動 平面 点( 0, 0, 0)法線( 0, 0, 1)"), "点対称移動 中心( 0, 0, 0)",
// "拡大縮小 中心( 0, 0, 0) 倍率 2".
std::u16string RotationAboutPointReport(const ProgramState& state);
std::u16string RotationAboutLineReport(const ProgramState& state);
std::u16string ReflectionInLineReport(const ProgramState& state);
std::u16string ReflectionInPlaneReport(const ProgramState& state);
std::u16string PointReflectionReport(const ProgramState& state);
std::u16string ScalingAboutCentreReport(const ProgramState& state);
