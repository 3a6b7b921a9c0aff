// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Clearing the drawing area always means: wipe it and draw the axes of the current view.
#include "core/model/ProgramState.h"

namespace rt { class Canvas; }

// By state.displayMode: 2 the flat axes, 3 the oblique ones, any other value nothing at all; in
// a view other than the classic one, its own axes (core/display/ViewAxes.h).
void DrawAxes(const ProgramState& state, rt::Canvas& drawingArea);
void DrawAxes2D(rt::Canvas& drawingArea);
void DrawAxes3D(const ProgramState& state, rt::Canvas& drawingArea);
// The oblique axes end with a yield to the event loop; the flat ones do not.
bool AxesEndWithYield(const ProgramState& state);
