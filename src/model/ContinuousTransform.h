// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The continuous transformation: state.nRepeat passes over state.cmd.
#include "model/Outcome.h"
#include "model/Program.h"
#include <functional>

// What a run needs from the screen.
struct RepeatHooks {
    // The main window's DrawGraph, after each pass whose last executed operation succeeded.
    std::function<void()> drawGraph;
    // A refused operation, told at the moment it is refused; the run goes on.
    std::function<void(const Outcome& refusal)> tellRefusal;
};

// Letters T, R, S and I (either case) run Idou, RotateAboutAxis(rAngle, rAxis), Kakudai and
// ReflectAboutAxis; other characters are skipped. The last result starts as refused and carries
// over from one pass to the next. An overflow ends the whole run at once, with the figure as it
// was before that step: the result is then Outcome::Overflow, otherwise done.
Outcome DrawRepeat(Program& program, const RepeatHooks& hooks);
