// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Clearing the drawing area always means: wipe it and draw the axes of the current view.
#include "model/GlobalState.h"

namespace rt { class Surface; }

// By state.displayMode: 2 the flat axes, 3 the oblique ones, any other value nothing at all.
void ClearCanvas(const GlobalState& state, rt::Surface& cood);
void DrawAxes2D(rt::Surface& cood);
void DrawAxes3D(const GlobalState& state, rt::Surface& cood);
