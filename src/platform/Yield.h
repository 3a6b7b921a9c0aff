#pragma once
// Letting pending window events run, and the busy mouse pointer.

namespace rt {

// Runs pending window events (the classic DoEvents).
void DoEvents();

// Screen.MousePointer: 11 busy, 0 default. Setting it is an assignment, not a stack.
enum MousePointer : int { PointerDefault = 0, PointerBusy = 11 };
void SetMousePointer(int pointer);
int CurrentMousePointer();

} // namespace rt
