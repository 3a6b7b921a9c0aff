#include "DisplayFixture.h"

#include "display/PixelMapping.h"

QPointF DisplayTest::PixelOf(int vertex) const
{
    float px = 0;
    float py = 0;
    ProjectVertex(program.state, program.figure.vertices[static_cast<size_t>(vertex)], px, py);
    return QPointF(px, py);
}
