// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keeping text boxes responsive with huge lines: a plain-text box lays out a line without
// break points in time that grows much faster than its length (a line of 1 MiB takes half a
// minute), so such lines are shown in pieces.
#include <QString>

// The longest line a help text shows in one piece.
constexpr qsizetype kLongestShownLine = 4096;

// text (lines ended by "\n") with a line break after every most characters of a longer line;
// a surrogate pair is never split. Shorter lines are left as they are.
QString BreakLongLines(const QString& text, qsizetype most = kLongestShownLine);
