// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The figure on the drawing area: the pen pass over the wire (a character at a time, so that a
// run can yield after each), the vertex names and the vertex circles; and the same drawing of a
// recorded position of the lesson record, whole, for redrawing the trace.
#include "core/display/ConvexSolid.h"
#include "core/display/Projection.h"
#include "core/drawing/Colour.h"
#include "core/model/FigureStore.h"
#include "core/model/LessonRecord.h"
#include "core/model/ProgramState.h"

#include <optional>
#include <span>
#include <string>

namespace rt { class Canvas; }

// The colour of the figure's lines, and of the names while they are drawn.
rt::Rgb FigureLineColour();
rt::Rgb VertexNameColour();

// The pen pass: capital letters name vertices; any other character becomes the pen mode ("@"
// a point, "-" a line from the current point, anything else nothing). The wire's length is
// taken once; every character is read from the wire as it is at that moment, and every vertex
// when its letter comes, since handlers that run in between may change them. A position past
// the wire's current end reads as an empty character, which becomes the pen mode.
class PenPass {
public:
    PenPass(const std::u16string& wire, std::span<const Vertex> vertices);
    bool done() const { return position_ >= length_; }
    // Acts on the next character. The view is taken from state at that moment.
    void Step(const ProgramState& state, rt::Canvas& drawingArea, rt::Rgb lineColour);
    void Step(const Projection& view, rt::Canvas& drawingArea, rt::Rgb lineColour);
    // The lines between two vertices that hidden hides are drawn dashed (it must outlive the
    // pass); a line from a current point the pass did not place stays solid.
    void DashHiddenEdges(const HiddenEdgeTest* hidden) { hidden_ = hidden; }

private:
    const std::u16string& wire_;
    std::span<const Vertex> vertices_;
    size_t length_;
    size_t position_ = 0;
    int penMode_ = u'@'; // -1: the empty character
    const HiddenEdgeTest* hidden_ = nullptr;
    int currentSlot_ = -1; // the vertex at the current point, when the pass put it there
};

// The hidden edges of a figure in the view of state: none when the state draws them solid or
// the figure is no convex solid. like: the solid of an earlier position, whose faces are taken
// again when they still fit.
std::optional<HiddenEdgeTest> HiddenEdgesOf(const ProgramState& state, const Projection& view,
                                            std::span<const Vertex> vertices, std::u16string_view wire,
                                            const ConvexSolid* like = nullptr);

// The names of the first vertexCount vertices at their places, in colour (nameOf(i) names
// vertex i); the fore colour is black afterwards.
void DrawNames(int vertexCount, std::span<const Vertex> vertices, const ProgramState& state, rt::Canvas& drawingArea,
               rt::Rgb colour, std::u16string (*nameOf)(int vertex, int number), int number);
// A disc of radius 3 on each of the first vertexCount vertices, in palette colour (i mod 15).
void DrawCircles(int vertexCount, std::span<const Vertex> vertices, const ProgramState& state, rt::Canvas& drawingArea);

// How a recorded position is drawn again.
struct PositionLook {
    bool names = false;  // the vertex names
    bool circles = true; // the vertex circles, in their usual colours
    // None: as the figure is drawn (black lines, points in the fore colour, names in palette
    // colour 9). A colour: lines, points and names in it, the names with the position's primes.
    std::optional<rt::Rgb> colour;
};

// The pen pass, names and circles of a recorded position, in the view of state, all at once.
// solid: the solid of the position drawn before, kept for the next (may be null).
void DrawPosition(rt::Canvas& drawingArea, const ProgramState& state, const RecordedPosition& position,
                  const PositionLook& look, std::optional<ConvexSolid>* solid = nullptr);
