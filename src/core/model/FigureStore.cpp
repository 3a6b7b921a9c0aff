// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/model/FigureStore.h"

#include <cstring>

// Copies the live figure into its snapshot and back, touching only slots below the vertex count.
// ResetCoordinates loops over the live count, so that count must still match the snapshot's.
// SameFigureStore compares both whole tables, unused slots included.
void FigureStore::TakeSnapshot()
{
    savedCount = vertexCount;
    savedWire = wire;
    for (int i = 0; i < vertexCount; ++i)
        savedVertices[i] = vertices[i];
}

void FigureStore::RestoreSnapshot()
{
    vertexCount = savedCount;
    wire = savedWire;
    for (int i = 0; i < vertexCount; ++i)
        vertices[i] = savedVertices[i];
}

void FigureStore::ResetCoordinates()
{
    for (int i = 0; i < vertexCount; ++i)
        vertices[i] = savedVertices[i];
}

bool SameFigureStore(const FigureStore& a, const FigureStore& b)
{
    return a.vertexCount == b.vertexCount && a.savedCount == b.savedCount && a.wire == b.wire &&
           a.savedWire == b.savedWire && std::memcmp(a.vertices.data(), b.vertices.data(), sizeof(VertexTable)) == 0 &&
           std::memcmp(a.savedVertices.data(), b.savedVertices.data(), sizeof(VertexTable)) == 0;
}

std::u16string VertexName(int index)
{
    // Index 0 gives "A" and 25 gives "Z"; 26 already gives "[", code 91.
    return std::u16string(1, static_cast<char16_t>(65 + index));
}
