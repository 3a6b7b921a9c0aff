// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The faces of a convex solid, taken from the convex hull of the vertices its wire names, and
// the edges a view hides: an edge is seen when one of the faces it lies on is seen (looks
// towards the viewer, or is seen edge-on); an edge on no face runs through the solid and is
// hidden. Each drawing of a solid hides its own edges only, whatever else is drawn.
#include "core/display/Projection.h"
#include "core/model/Triple.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

class ConvexSolid {
public:
    struct Face {
        uint32_t members = 0;        // the slots on the face, one bit each
        std::array<int, 3> corners{}; // three of them, not on one line: they give its plane
        Direction outwards{};        // unit normal, away from the solid
    };

    // The solid of the slots that wire names (its letters "A" to "Z" within vertices). None when
    // they are no convex solid: fewer than four, all in one plane, or one of them inside.
    static std::optional<ConvexSolid> Of(std::span<const Vertex> vertices, std::u16string_view wire);
    // The same, taking the faces of like when they are still the hull's: a moved, turned,
    // scaled or reflected copy of a solid has the same faces, found again at little cost.
    static std::optional<ConvexSolid> Of(std::span<const Vertex> vertices, std::u16string_view wire,
                                         const ConvexSolid* like);

    uint32_t vertexSlots() const { return slots_; }
    const std::vector<Face>& faces() const { return faces_; }

private:
    uint32_t slots_ = 0;
    std::vector<Face> faces_;
};

// Which edges of a solid a view hides.
class HiddenEdgeTest {
public:
    HiddenEdgeTest(ConvexSolid solid, const Direction& towardsViewer);
    // The solid of a figure in the view; none when the figure is no convex solid.
    static std::optional<HiddenEdgeTest> Of(std::span<const Vertex> vertices, std::u16string_view wire,
                                            const Projection& view, const ConvexSolid* like = nullptr);

    // Whether the segment between slots a and b is hidden (false for a point, and for a slot
    // that is no vertex of the solid).
    bool Hidden(int a, int b) const;
    const ConvexSolid& solid() const { return solid_; }

private:
    ConvexSolid solid_;
    uint64_t seen_ = 0; // one bit per face
};
