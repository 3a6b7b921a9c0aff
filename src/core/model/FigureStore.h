// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The current figure: vertex table, count, wire string and their snapshot.
#include "core/model/Triple.h"

#include <array>
#include <cstdint>
#include <string>

// A figure has at most 45 vertices; the table has one spare slot, which never holds a vertex.
constexpr int kMaxVertices = 45;
constexpr int kVertexSlots = kMaxVertices + 1;

using VertexTable = std::array<Vertex, kVertexSlots>;

struct FigureStore {
    VertexTable vertices{};
    int16_t vertexCount = 0;
    std::u16string wire; // the pen commands that join the vertices
    int16_t savedCount = 0;
    std::u16string savedWire;
    VertexTable savedVertices{};

    // The figure as loaded or last accepted in the vertex editor becomes the snapshot.
    void TakeSnapshot();
    // Count, wire and coordinates back from the snapshot.
    void RestoreSnapshot();
    // Only the coordinates back from the snapshot (ﾘｾｯﾄ).
    void ResetCoordinates();
};

// Whether two figure stores hold the same, bit for bit (counts, wires, both tables).
bool SameFigureStore(const FigureStore& a, const FigureStore& b);

// Name of vertex i: the character of code 65 + i.
std::u16string VertexName(int index);
