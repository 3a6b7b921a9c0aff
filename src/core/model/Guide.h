// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The geometry of a transformation as the drawing area shows it (作図): its centre, its axis or
// mirror line, its mirror plane, the arc of its angle, and the segments that join points to
// their images. Figure coordinates; drawn through the view's projection (core/display/
// GuideDrawing.h). Not in the classic program.
#include "core/model/Program.h"
#include "core/model/TransformationTable.h"

#include <array>
#include <optional>
#include <vector>

struct Guide {
    struct Line {
        Vertex point;
        Triple direction; // not zero
        friend bool operator==(const Line&, const Line&) = default;
    };
    // A square of the plane, centred on point, half a side extent long.
    struct Plane {
        Vertex point;
        Triple normal; // not zero
        float extent = 0;
        friend bool operator==(const Plane&, const Plane&) = default;
    };
    // The turn of from about the axis through centre (from's foot on it), by degrees.
    struct Arc {
        Vertex centre;
        Triple axis;
        Vertex from;
        float degrees = 0;
        friend bool operator==(const Arc&, const Arc&) = default;
    };

    std::optional<Vertex> centre;
    std::optional<Line> line;
    std::optional<Plane> plane;
    std::optional<Arc> arc;
    std::vector<std::array<Vertex, 2>> links; // a point and its image, or a centre and a point

    friend bool operator==(const Guide&, const Guide&) = default;
};

// The guide of one step of kind with the parameters of program.state.centred, for the figure as
// it is now: the arc shows where vertex A turns to (the first vertex off the axis), the links join each vertex to its image (or,
// for a scaling, the centre to the farther of the two). What the parameters fix is shown also
// when the step would be refused (a zero angle still has its centre); the arc and the links only
// for a step that would be done. None for the classic kinds.
std::optional<Guide> GuideOf(const Program& program, TransformationKind kind);
