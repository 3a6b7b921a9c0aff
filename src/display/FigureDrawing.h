#pragma once
// DrawGraph: the one way the figure reaches the screen.
#include <functional>

struct Program;
namespace rt { class Surface; }

struct DrawingContext {
    Program& program;
    rt::Surface& cood;   // drawing area
    rt::Surface& shiki;  // report panel
    std::function<bool()> circlesOn; // reads the "頂点の丸" option at the moment of drawing
};

// Please-wait line and busy pointer; clears first when clearPrevious is set; pen pass over
// the wire (yielding after every character); names; circles; empties the report panel.
void DrawGraph(const DrawingContext& context);
