// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The axes of a view that is not the classic one: turned, seen from the front, the top or the
// side, at another scale or centre, drawn whole, or on a grid (方眼) with a tick every unit.
// Each axis runs across the whole drawing area (its positive half only, unless drawn whole); a
// grid lies on the coordinate plane that faces the viewer most.
#include "core/drawing/Colour.h"
#include "core/model/ProgramState.h"

#include <array>

namespace rt { class Canvas; }

// Clears the drawing area and draws the axes, the grid when chosen, the labels and the ticks of
// the view of state.
void DrawViewAxes(const ProgramState& state, rt::Canvas& drawingArea);

// The two axes (0 x, 1 y, 2 z) of the plane the grid lies on in the view of state.
std::array<int, 2> GridPlaneAxes(const ProgramState& state);

// The grid's colours: the line of every unit, and the darker one of every fifth.
rt::Rgb GridColour();
rt::Rgb GridFifthColour();
