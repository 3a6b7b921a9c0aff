// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/FigureDrawing.h"

#include "display/Axes.h"
#include "display/PlanePainter.h"
#include "display/Projection.h"
#include "display/ReportPanel.h"
#include "model/LessonRecord.h"
#include "model/Program.h"
#include "platform/ui/Palette.h"
#include "platform/ui/Surface.h"
#include "platform/ui/Yield.h"

#include <algorithm>
#include <span>

namespace {

constexpr int kLineColour = 0;
constexpr int kNameColour = 9;
constexpr int kNameDoneColour = 0;
constexpr int kCircleColours = 15; // palette colour 15 (white) is never used for a circle
constexpr float kCircleRadius = 3.0f;

bool IsVertexLetter(QChar c)
{
    return c.unicode() >= u'A' && c.unicode() <= u'Z';
}

// Pen pass over the wire. The length is taken once; every character is read from the wire as
// it is at that moment, since handlers that run inside the yields may change it (and the
// vertices, which are read when their letter comes). A position past the current end reads as
// an empty character, which becomes the pen mode.
void PenPass(const QString& wire, std::span<const Vertex> vertices, const GlobalState& state, rt::Surface& cood,
             const QColor& lineColour, bool yield)
{
    QString penMode = QStringLiteral("@");
    const qsizetype length = wire.size();
    for (qsizetype p = 0; p < length; ++p) {
        const QString c = p < wire.size() ? QString(wire.at(p)) : QString();
        if (!c.isEmpty() && IsVertexLetter(c.at(0))) {
            const auto slot = static_cast<size_t>(c.at(0).unicode() - u'A');
            // The view is taken afresh for every letter: a handler inside a yield may switch it.
            PlanePainter painter(cood, Projection::Of(state));
            if (slot >= vertices.size()) {
                // Not in a recorded position's table: it names no slot that was drawn.
            } else if (penMode == QLatin1String("@")) {
                painter.Point(vertices[slot]);
            } else if (penMode == QLatin1String("-")) {
                painter.LineTo(vertices[slot], lineColour);
            }
        } else {
            penMode = c;
        }
        if (yield)
            rt::DoEvents();
    }
}

int DrawnVertexCount(int vertexCount)
{
    return std::clamp<int>(vertexCount, 0, kVertexSlots);
}

template <class NameOf>
void Names(int vertexCount, std::span<const Vertex> vertices, const GlobalState& state, rt::Surface& cood,
           const QColor& colour, NameOf&& nameOf)
{
    cood.foreColor = colour;
    PlanePainter painter(cood, Projection::Of(state));
    const int count = std::min<int>(DrawnVertexCount(vertexCount), static_cast<int>(vertices.size()));
    for (int i = 0; i < count; ++i)
        painter.PrintAt(vertices[static_cast<size_t>(i)], nameOf(i));
    cood.foreColor = rt::PaletteColour(kNameDoneColour);
}

void Circles(int vertexCount, std::span<const Vertex> vertices, const GlobalState& state, rt::Surface& cood)
{
    PlanePainter painter(cood, Projection::Of(state));
    const int count = std::min<int>(DrawnVertexCount(vertexCount), static_cast<int>(vertices.size()));
    for (int i = 0; i < count; ++i)
        painter.Disc(vertices[static_cast<size_t>(i)], kCircleRadius, rt::PaletteColour(i % kCircleColours));
}

} // namespace

void DrawGraph(const DrawingContext& context)
{
    Program& program = context.program;
    const FigureStore& figure = program.figure;
    ShowWait(context.shiki);
    rt::SetMousePointer(rt::PointerBusy);
    if (program.state.clearPrevious != 0) {
        // Told first: the oblique axes yield at their end, and what is drawn meanwhile comes
        // after the clear.
        if (context.cleared)
            context.cleared();
        ClearCanvas(program.state, context.cood);
    }
    PenPass(figure.wire, figure.vertices, program.state, context.cood, rt::PaletteColour(kLineColour), true);
    if (program.state.showNames != 0)
        Names(figure.vertexCount, figure.vertices, program.state, context.cood, rt::PaletteColour(kNameColour),
              [](int i) { return VertexName(i); });
    if (!context.circlesOn || context.circlesOn())
        Circles(figure.vertexCount, figure.vertices, program.state, context.cood);
    ClearShiki(context.shiki);
    rt::SetMousePointer(rt::PointerDefault);
}

void DrawPosition(rt::Surface& cood, const GlobalState& state, const RecordedPosition& position,
                  const PositionLook& look)
{
    const QColor fore = cood.foreColor;
    if (look.colour)
        cood.foreColor = *look.colour;
    PenPass(position.wire, position.vertices, state, cood, look.colour.value_or(rt::PaletteColour(kLineColour)), false);
    if (look.colour)
        cood.foreColor = fore;
    if (look.names) {
        Names(position.vertexCount, position.vertices, state, cood, look.colour.value_or(rt::PaletteColour(kNameColour)),
              [&](int i) { return look.colour ? PrimedName(i, position.number) : VertexName(i); });
    }
    if (look.circles)
        Circles(position.vertexCount, position.vertices, state, cood);
}
