#include "display/PixelMapping.h"

namespace {

// Written as the program always computed it: 16 * x + 176 - 16 and 176 - 16 * y - 16,
// each step rounded to a single.
float PixelX(float planeX)
{
    float v = 16.0f * planeX;
    v = v + 176.0f;
    return v - 16.0f;
}

float PixelY(float planeY)
{
    float v = 16.0f * planeY;
    v = 176.0f - v;
    return v - 16.0f;
}

} // namespace

void PlaneToPixel(float planeX, float planeY, float& px, float& py)
{
    px = PixelX(planeX);
    py = PixelY(planeY);
}

void ToPixel(Segment& s)
{
    s.x1 = PixelX(s.x1);
    s.y1 = PixelY(s.y1);
    s.x2 = PixelX(s.x2);
    s.y2 = PixelY(s.y2);
}

void ProjectVertex(const GlobalState& state, const Vertex& v, float& px, float& py)
{
    float planeX = v.x;
    float planeY = v.y;
    if (state.displayMode == 3) {
        planeX = v.x - v.z / state.depthX;
        planeY = v.y - v.z / state.depthY;
    }
    px = PixelX(planeX);
    py = PixelY(planeY);
}
