#pragma once
// The continuous transformation: state.nRepeat passes over state.cmd.
#include "model/Program.h"
#include <functional>

// drawGraph is the main window's DrawGraph; it is called after each pass whose last
// executed operation succeeded.
void DrawRepeat(Program& program, const std::function<void()>& drawGraph);
