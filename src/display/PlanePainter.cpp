// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/PlanePainter.h"

#include "core/runtime/BasicNumbers.h"
#include "platform/ui/Palette.h"
#include "platform/ui/Surface.h"

// Turns plane or figure coordinates into pixels and passes them to the surface. Lines and labels
// are given in plane coordinates and skip the view, while the vertex methods go through view_
// first. Point and LineTo work as a pair, with the surface holding the current point between the
// calls.
void PlanePainter::DrawWorldLine(float x1, float y1, float x2, float y2, float colourIndex, float lineStyle)
{
    Segment segment{x1, y1, x2, y2};
    ToPixel(segment);
    surface_.drawStyle = rt::CInt(lineStyle);
    // The remainder keeps the index below 16: 17 gives 1.
    const int32_t colour = rt::CLng(colourIndex) % 16;
    surface_.Line(segment.x1, segment.y1, segment.x2, segment.y2, rt::PaletteColour(colour));
}

void PlanePainter::PrintLabel(float x, float y, const QString& text, int colourIndex)
{
    const PixelPoint at = PlanePixel(x, y);
    surface_.currentX = at.x;
    surface_.currentY = at.y;
    // The surface keeps this colour afterwards, so a later Point or PrintAt uses it too.
    surface_.foreColor = rt::PaletteColour(colourIndex);
    surface_.Print(text);
}

void PlanePainter::Point(const Vertex& v)
{
    const PixelPoint at = view_.Pixel(v);
    surface_.PSet(at.x, at.y);
}

void PlanePainter::LineTo(const Vertex& v, const QColor& colour)
{
    const PixelPoint at = view_.Pixel(v);
    surface_.LineTo(at.x, at.y, colour);
}

void PlanePainter::PrintAt(const Vertex& v, const QString& text)
{
    const PixelPoint at = view_.Pixel(v);
    // Print starts at the current point, so the point has to be set first.
    surface_.currentX = at.x;
    surface_.currentY = at.y;
    surface_.Print(text);
}

void PlanePainter::Disc(const Vertex& v, float radius, const QColor& colour)
{
    const PixelPoint at = view_.Pixel(v);
    surface_.fillStyle = 0;
    surface_.fillColor = colour;
    surface_.Circle(at.x, at.y, radius, colour);
}
