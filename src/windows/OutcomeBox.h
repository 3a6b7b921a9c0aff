// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one place where what the model and the file layer report becomes a message box.
#include "model/Outcome.h"
#include <functional>

// Shows the box of an outcome that is not done (none for a probe that found no file) and
// returns whether the outcome is done.
bool Tell(const Outcome& outcome);
// Shows the box of the outcome and returns the pressed button (rt::IdOk, rt::IdCancel, ...);
// 0 when the outcome has no box.
int Ask(const Outcome& outcome);

// The style and title of an outcome's box; title empty for the program's title.
struct BoxLook {
    int style;
    QString title;
};
BoxLook LookOf(const Outcome& outcome);

// Runs action. An overflow inside it (a typed number that does not fit a single or a count)
// is told with its box and ends the action; the result is then false. Other run-time errors
// pass through.
bool WithOverflowGuard(const std::function<void()>& action);
