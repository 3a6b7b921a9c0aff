// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// DrawGraph: the one way the figure reaches the screen; and the same drawing of a recorded
// position of the lesson record, for redrawing the trace.
#include <QColor>
#include <functional>
#include <optional>

struct Program;
struct GlobalState;
struct RecordedPosition;
namespace rt { class Surface; }

struct DrawingContext {
    Program& program;
    rt::Surface& cood;   // drawing area
    rt::Surface& shiki;  // report panel
    std::function<bool()> circlesOn; // reads the "頂点の丸" option at the moment of drawing
    std::function<void()> cleared = {}; // told when clearPrevious makes it clear the drawing area, just before
};

// Please-wait line and busy pointer; clears first when clearPrevious is set; pen pass over
// the wire (yielding after every character); names; circles; empties the report panel.
void DrawGraph(const DrawingContext& context);

// How a recorded position is drawn again.
struct PositionLook {
    bool names = false;   // the vertex names
    bool circles = true;  // the vertex circles, in their usual colours
    // None: as DrawGraph draws (black lines, points in the fore colour, names in palette colour
    // 9). A colour: lines, points and names in it, the names with the position's primes.
    std::optional<QColor> colour;
};

// The pen pass, names and circles of DrawGraph for a recorded position, in the view of state,
// without a yield and without touching the report panel.
void DrawPosition(rt::Surface& cood, const GlobalState& state, const RecordedPosition& position,
                  const PositionLook& look);
