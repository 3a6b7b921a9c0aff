// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lesson record drawn again on the drawing area: the whole trace, plainly or each position
// in a colour of its own, and the highlight of one position.
#include "model/LessonRecord.h"

#include <QColor>

struct GlobalState;
namespace rt { class Surface; }

// Colours of the positions, in turn from position 1, chosen to stay apart for colour-blind
// eyes too (from the Okabe-Ito set, without its yellow, which vanishes on white; its orange is
// the highlight).
constexpr int kPositionColours = 6;
QColor PositionColour(int number);
QColor HighlightColour();

// Clears the drawing area to the axes of the current view, then draws every position of the
// record as DrawGraph drew it, with the names and circles asked for; coloured, each position's
// lines, points and names in PositionColour, the names with primes.
void RedrawTrace(const GlobalState& state, rt::Surface& cood, LessonRecord record, bool names, bool circles,
                 bool coloured);

// The position's lines three pixels wide and a disc on each vertex, in the highlight colour.
void DrawHighlight(rt::Surface& cood, const GlobalState& state, const RecordedPosition& position);
