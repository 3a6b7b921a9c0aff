// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The current figure: vertex table, count, wire string and their snapshot.
#include "model/Triple.h"
#include <QString>
#include <array>
#include <cstdint>

// A figure has at most 45 vertices; the table has one spare slot, which never holds a vertex.
constexpr int kMaxVertices = 45;
constexpr int kVertexSlots = kMaxVertices + 1;

using VertexTable = std::array<Vertex, kVertexSlots>;

struct FigureStore {
    VertexTable vertices{};
    int16_t vertexCount = 0;
    QString wire;
    int16_t savedCount = 0;
    QString savedWire;
    VertexTable savedVertices{};

    void TakeSnapshot();
    void RestoreSnapshot();
    void ResetCoordinates();
};

// Name of vertex i: the character of code 65 + i.
QString VertexName(int index);
