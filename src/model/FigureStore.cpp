// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/FigureStore.h"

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

QString VertexName(int index)
{
    return QString(QChar(65 + index));
}
