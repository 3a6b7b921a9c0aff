#include "display/PlanePainter.h"

#include "display/PixelMapping.h"
#include "platform/BasicNumbers.h"
#include "platform/Palette.h"
#include "platform/Surface.h"

void PlanePainter::DrawWorldLine(float x1, float y1, float x2, float y2, float colourIndex, float lineStyle)
{
    Segment segment{x1, y1, x2, y2};
    ToPixel(segment);
    surface_.drawStyle = rt::CInt(lineStyle);
    const int32_t colour = rt::CLng(colourIndex) % 16;
    surface_.Line(segment.x1, segment.y1, segment.x2, segment.y2, rt::PaletteColour(colour));
}

void PlanePainter::PrintLabel(float x, float y, const QString& text, int colourIndex)
{
    PlaneToPixel(x, y, surface_.currentX, surface_.currentY);
    surface_.foreColor = rt::PaletteColour(colourIndex);
    surface_.Print(text);
}
