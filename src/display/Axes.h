#pragma once
// Clearing the drawing area always means: wipe it and draw the axes of the current view.
#include "model/GlobalState.h"

namespace rt { class Surface; }

void ClearCanvas(const GlobalState& state, rt::Surface& cood);
void DrawAxes(const GlobalState& state, rt::Surface& cood);
void DrawAxes2D(rt::Surface& cood);
void DrawAxes3D(const GlobalState& state, rt::Surface& cood);
