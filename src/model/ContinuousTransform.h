#pragma once
// The continuous transformation: state.nRepeat passes over state.cmd.
#include "model/Program.h"
#include <functional>

// Letters T, R, S and I (either case) run Idou, RotateAboutAxis(rAngle, rAxis), Kakudai and
// ReflectAboutAxis; other characters are skipped. drawGraph is the main window's DrawGraph;
// it is called after each pass whose last executed operation succeeded. That last result
// starts as refused and carries over from one pass to the next.
void DrawRepeat(Program& program, const std::function<void()>& drawGraph);
