// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drives modal dialogs from tests without ever blocking: the action runs inside the dialog's
// own event loop once it is shown; a dialog still open after the time limit fails the test and
// is closed.
#include <functional>

class QWidget;

// Runs action(modal) as soon as a modal widget other than the current one is shown.
// Call it just before the click that opens the dialog.
void WhenModalShown(std::function<void(QWidget* modal)> action, int timeLimitMs = 10000);

// Processes events until condition() holds or the time runs out; returns condition().
bool WaitFor(const std::function<bool()>& condition, int timeLimitMs = 5000);
