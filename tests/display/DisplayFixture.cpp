// SPDX-License-Identifier: GPL-3.0-or-later
#include "DisplayFixture.h"

#include "display/Projection.h"

// Gives a vertex's pixel through a projection built anew from the state on each call.
QPointF DisplayTest::PixelOf(int vertex) const
{
    const PixelPoint at = Projection::Of(program.state).Pixel(program.figure.vertices[static_cast<size_t>(vertex)]);
    return QPointF(at.x, at.y);
}
