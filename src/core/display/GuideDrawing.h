// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The geometry of a transformation (core/model/Guide.h) on the drawing area, in a style of its
// own: one colour that no figure, position or highlight uses; the axis and mirror lines and the
// mirror plane's square dash-dotted (一点鎖線, as a textbook draws an axis of symmetry); the links
// of points and images dotted; the arc of the angle solid, with an arrow head at its end; the
// centre a ring with a dot. Every point goes through the view's projection.
#include "core/drawing/Colour.h"
#include "core/model/Guide.h"
#include "core/model/ProgramState.h"

#include <vector>

namespace rt { class Canvas; }

rt::Rgb GuideColour();

// Draws guide over what the drawing area shows. The canvas's pen settings (current point, fore
// colour, draw and fill style, fill colour) are as they were afterwards, so that a figure drawn
// next starts from where the last one left it.
void DrawGuide(rt::Canvas& drawingArea, const ProgramState& state, const Guide& guide);

// The points of the arc in figure coordinates, from its start to its end: one every few degrees,
// at least two.
std::vector<Vertex> ArcPoints(const Guide::Arc& arc);
