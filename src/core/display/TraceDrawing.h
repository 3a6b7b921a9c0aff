// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lesson record drawn again on the drawing area: the whole trace, plainly or each position
// in a colour of its own, and the highlight of one position.
#include "core/drawing/Colour.h"
#include "core/model/LessonRecord.h"
#include "core/model/ProgramState.h"

namespace rt { class Canvas; }

// Colours of the positions, in turn from position 1, chosen to stay apart for colour-blind
// eyes too (from the Okabe-Ito set, without its yellow, which vanishes on white; its orange is
// the highlight).
constexpr int kPositionColours = 6;
rt::Rgb PositionColour(int number);
rt::Rgb HighlightColour();

// Draws every position of the record as the figure was drawn, with the names and circles asked
// for; coloured, each position's lines, points and names in PositionColour, the names with
// primes. (The caller clears the drawing area to the axes first.)
void DrawTrace(const ProgramState& state, rt::Canvas& drawingArea, const LessonRecord& record, bool names,
               bool circles, bool coloured);

// The position's lines three pixels wide and a disc on each vertex, in the highlight colour.
void DrawHighlight(rt::Canvas& drawingArea, const ProgramState& state, const RecordedPosition& position);
