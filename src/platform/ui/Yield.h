// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Letting pending window events run, and the busy mouse pointer.
#include <functional>

namespace rt {

// Runs pending window events (the classic DoEvents). Handlers of those events run inside it,
// so whatever called it can be entered again before it returns.
void DoEvents();
// DoEvents for milliseconds: the window events run as they come until that time has passed (the
// frames of a step that moves). A yield like DoEvents: it counts in YieldDepth.
void DoEventsFor(int milliseconds);
// How many DoEvents calls are running at this moment (0 outside any yield).
int YieldDepth();
// Called inside every DoEvents, after the pending events have run (tests and benchmarks use it
// to act at a chosen yield). An empty function removes the observer.
void SetYieldObserver(std::function<void()> observer);

// Screen.MousePointer: 11 busy (the hourglass), anything else the default pointer. Setting it is
// an assignment, not a stack.
enum MousePointer : int { PointerDefault = 0, PointerBusy = 11 };
void SetMousePointer(int pointer);
int CurrentMousePointer();
// While held, SetMousePointer records the pointer without changing the one on the screen; the
// release shows the pointer recorded last. For a window that is not painted yet: a pointer that
// turns busy and back before anything is shown would be only a flicker, and loading the busy
// pointer's images takes longer than such a drawing.
void HoldMousePointer(bool held);

} // namespace rt
