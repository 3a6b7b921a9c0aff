// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/display/PlanePainter.h"

#include "core/drawing/Canvas.h"
#include "core/runtime/BasicNumbers.h"

void PlanePainter::DrawWorldLine(float x1, float y1, float x2, float y2, float colourIndex, float lineStyle)
{
    Segment segment{x1, y1, x2, y2};
    ToPixel(segment, view_);
    canvas_.drawStyle = rt::CInt(lineStyle);
    const int32_t colour = rt::CLng(colourIndex) % 16;
    canvas_.Line(segment.x1, segment.y1, segment.x2, segment.y2, rt::PaletteRgb(colour));
}

void PlanePainter::PrintLabel(float x, float y, std::u16string_view text, int colourIndex)
{
    const PixelPoint at = view_.PlanePixel(x, y);
    canvas_.currentX = at.x;
    canvas_.currentY = at.y;
    canvas_.foreColor = rt::PaletteRgb(colourIndex);
    canvas_.Print(text);
}

void PlanePainter::Point(const Vertex& v)
{
    const PixelPoint at = view_.Pixel(v);
    canvas_.PSet(at.x, at.y);
}

void PlanePainter::LineTo(const Vertex& v, rt::Rgb colour, bool hidden)
{
    const PixelPoint at = view_.Pixel(v);
    if (hidden)
        canvas_.HiddenEdgeTo(at.x, at.y, colour);
    else
        canvas_.LineTo(at.x, at.y, colour);
}

void PlanePainter::PrintAt(const Vertex& v, std::u16string_view text)
{
    const PixelPoint at = view_.Pixel(v);
    canvas_.currentX = at.x;
    canvas_.currentY = at.y;
    canvas_.Print(text);
}

void PlanePainter::Disc(const Vertex& v, float radius, rt::Rgb colour)
{
    const PixelPoint at = view_.Pixel(v);
    canvas_.fillStyle = 0;
    canvas_.fillColor = colour;
    canvas_.Circle(at.x, at.y, radius, colour);
}
