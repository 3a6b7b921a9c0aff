// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/display/TraceDrawing.h"

#include "core/display/FigureDrawing.h"
#include "core/display/Projection.h"
#include "core/drawing/Canvas.h"

namespace {

constexpr rt::Rgb kPositionRgb[kPositionColours] = {
    0x000000, // black
    0x0072B2, // blue
    0xD55E00, // vermilion
    0x009E73, // bluish green
    0xCC79A7, // reddish purple
    0x56B4E9, // sky blue
};
constexpr rt::Rgb kHighlightRgb = 0xE69F00; // orange

constexpr float kHighlightRadius = 4.0f;

} // namespace

rt::Rgb PositionColour(int number)
{
    const int index = ((number - 1) % kPositionColours + kPositionColours) % kPositionColours;
    return rt::Opaque(kPositionRgb[index]);
}

rt::Rgb HighlightColour()
{
    return rt::Opaque(kHighlightRgb);
}

void DrawTrace(const ProgramState& state, rt::Canvas& drawingArea, const LessonRecord& record, bool names,
               bool circles, bool coloured)
{
    // The positions of one figure share their solid's faces: found once, checked for the others.
    std::optional<ConvexSolid> solid;
    for (int i = 0; i < record.size(); ++i) {
        const RecordedPosition& position = record.at(i);
        PositionLook look{names, circles, std::nullopt};
        if (coloured)
            look.colour = PositionColour(position.number);
        DrawPosition(drawingArea, state, position, look, &solid);
    }
}

void DrawHighlight(rt::Canvas& drawingArea, const ProgramState& state, const RecordedPosition& position)
{
    const rt::Rgb colour = HighlightColour();
    const Projection view = Projection::Of(state);
    static constexpr int kOffsets[][2] = {{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    char16_t penMode = u'@';
    PixelPoint current{drawingArea.currentX, drawingArea.currentY};
    bool placed = false;
    for (const char16_t c : position.wire) {
        const bool letter = c >= u'A' && c <= u'Z';
        if (!letter) {
            penMode = c;
            continue;
        }
        const auto slot = static_cast<size_t>(c - u'A');
        if (slot >= position.vertices.size() || (penMode != u'@' && penMode != u'-'))
            continue;
        const PixelPoint at = view.Pixel(position.vertices[slot]);
        if (penMode == u'-' && placed) {
            for (const auto& offset : kOffsets)
                drawingArea.Line(current.x + offset[0], current.y + offset[1], at.x + offset[0], at.y + offset[1],
                                 colour);
        }
        current = at;
        placed = true;
    }
    drawingArea.fillStyle = 0;
    drawingArea.fillColor = colour;
    for (int v = 0; v < position.vertexCount && v < static_cast<int>(position.vertices.size()); ++v) {
        const PixelPoint at = view.Pixel(position.vertices[static_cast<size_t>(v)]);
        drawingArea.Circle(at.x, at.y, kHighlightRadius, colour);
    }
}
