#pragma once
// Where an overflow reaches no handler of its own (a typed number, a coordinate leaving the
// single range), the action is refused with one message.
#include <functional>

// Runs action. An overflow inside it shows "オーバーフローしました。" (style 48, the program's
// title) and ends the action; the result is then false. Other run-time errors pass through.
bool WithOverflowGuard(const std::function<void()>& action);
