// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The blue report panel: please-wait line, prompt, loaded names and report lines.
#include "model/GlobalState.h"
#include <QString>

namespace rt { class Surface; }

// Text grid of 8 x 16 pixels; prints at (column * 8, row * 16) and moves to the next line.
void PrintShiki(rt::Surface& shiki, int column, int row, const QString& text);
// Clears the panel, prints the please-wait line on row 1 and yields once.
void ShowWait(rt::Surface& shiki);
// Clears the panel and prints crlf + text + "を指定してください。".
void PromptSpecify(rt::Surface& shiki, const GlobalState& state, const QString& text);
// Clears the panel (the current point goes to its top-left corner).
void ClearShiki(rt::Surface& shiki);
// Prints a line at the panel's current point.
void PrintReport(rt::Surface& shiki, const QString& line);

QString VectorText(float x, float y, float z);
QString VectorText(const Triple& v);
QString NumText(float value);

// The report lines of the four operations, from the values in state.
QString TranslationReport(const GlobalState& state);
QString RotationReport(const GlobalState& state);
QString ScalingReport(const GlobalState& state);
QString ReflectionReport(const GlobalState& state);
