// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The blue report panel: please-wait line, prompt, loaded names and report lines.
#include "core/model/ProgramState.h"

#include <string_view>

namespace rt { class Canvas; }

// Text grid of 8 x 16 pixels; prints at (column * 8, row * 16) and moves to the next line.
void PrintOnPanel(rt::Canvas& reportPanel, int column, int row, std::u16string_view text);
// Clears the panel and prints the please-wait line on row 1 (a drawing then yields once).
void ShowPleaseWait(rt::Canvas& reportPanel);
// Clears the panel and prints lineBreak + text + "を指定してください。".
void ShowPrompt(rt::Canvas& reportPanel, const ProgramState& state, std::u16string_view text);
// Clears the panel (the current point goes to its top-left corner).
void ClearPanel(rt::Canvas& reportPanel);
// Prints a line at the panel's current point.
void PrintReport(rt::Canvas& reportPanel, std::u16string_view line);
// Prints a note at the panel's current point, below what it shows; when the panel has no room
// left for a line there, it is cleared first and the note stands on its first line.
void PrintNote(rt::Canvas& reportPanel, std::u16string_view note);
