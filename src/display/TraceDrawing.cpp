// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/TraceDrawing.h"

#include "display/Axes.h"
#include "display/FigureDrawing.h"
#include "display/Projection.h"
#include "platform/ui/Surface.h"

namespace {

// Draws the recorded positions again and marks one of them. RedrawTrace clears to the axes and
// hands each position to DrawPosition in record order, so later ones lie over earlier ones.
// DrawHighlight makes its own pen pass over the wire and clears nothing, so it has to follow
// RedrawTrace to stay visible.
const QRgb kPositionRgb[kPositionColours] = {
    0x000000, // black
    0x0072B2, // blue
    0xD55E00, // vermilion
    0x009E73, // bluish green
    0xCC79A7, // reddish purple
    0x56B4E9, // sky blue
};
constexpr QRgb kHighlightRgb = 0xE69F00; // orange

constexpr float kHighlightRadius = 4.0f;

} // namespace

QColor PositionColour(int number)
{
    // Adding the count before the second remainder keeps the index within 0 to 5 for zero and
    // negative numbers too: 7 gives 0, and 0 gives 5.
    const int index = ((number - 1) % kPositionColours + kPositionColours) % kPositionColours;
    return QColor(kPositionRgb[index]);
}

QColor HighlightColour()
{
    return QColor(kHighlightRgb);
}

void RedrawTrace(const GlobalState& state, rt::Surface& cood, LessonRecord record, bool names, bool circles,
                 bool coloured)
{
    // The oblique axes yield at their end, so handlers may change state here; the positions are
    // then drawn in the view it has afterwards.
    ClearCanvas(state, cood);
    for (int i = 0; i < record.size(); ++i) {
        const RecordedPosition& position = record.at(i);
        PositionLook look{names, circles, std::nullopt};
        if (coloured)
            look.colour = PositionColour(position.number);
        DrawPosition(cood, state, position, look);
    }
}

void DrawHighlight(rt::Surface& cood, const GlobalState& state, const RecordedPosition& position)
{
    const QColor colour = HighlightColour();
    const Projection view = Projection::Of(state);
    // Each line is drawn in place and shifted one pixel each way, which makes a level or upright
    // line three pixels wide.
    static const int kOffsets[][2] = {{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    QChar penMode = QLatin1Char('@');
    PixelPoint current{cood.currentX, cood.currentY};
    // False until a vertex has set current in this pass: the wire "-AB" draws only the line from A
    // to B.
    bool placed = false;
    for (const QChar c : position.wire) {
        const bool letter = c.unicode() >= u'A' && c.unicode() <= u'Z';
        if (!letter) {
            penMode = c;
            continue;
        }
        const auto slot = static_cast<size_t>(c.unicode() - u'A');
        // A skipped letter leaves current where it was, so the next line starts from the last
        // vertex that counted.
        if (slot >= position.vertices.size() || (penMode != QLatin1Char('@') && penMode != QLatin1Char('-')))
            continue;
        const PixelPoint at = view.Pixel(position.vertices[slot]);
        if (penMode == QLatin1Char('-') && placed) {
            for (const auto& offset : kOffsets)
                cood.Line(current.x + offset[0], current.y + offset[1], at.x + offset[0], at.y + offset[1], colour);
        }
        current = at;
        placed = true;
    }
    cood.fillStyle = 0;
    cood.fillColor = colour;
    // The count and the table are separate fields, so the loop stops at the smaller of the two.
    for (int v = 0; v < position.vertexCount && v < static_cast<int>(position.vertices.size()); ++v) {
        const PixelPoint at = view.Pixel(position.vertices[static_cast<size_t>(v)]);
        cood.Circle(at.x, at.y, kHighlightRadius, colour);
    }
}
