#include "display/FigureDrawing.h"

#include "display/Axes.h"
#include "display/PlanePainter.h"
#include "display/Projection.h"
#include "display/ReportPanel.h"
#include "model/Program.h"
#include "platform/Palette.h"
#include "platform/Surface.h"
#include "platform/Yield.h"

#include <algorithm>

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
// it is at that moment, since handlers that run inside the yields may change it. A position
// past the current end reads as an empty character, which becomes the pen mode.
void PenPass(Program& program, rt::Surface& cood)
{
    const QString& wire = program.figure.wire;
    const QColor lineColour = rt::PaletteColour(kLineColour);
    QString penMode = QStringLiteral("@");
    const qsizetype length = wire.size();
    for (qsizetype p = 0; p < length; ++p) {
        const QString c = p < wire.size() ? QString(wire.at(p)) : QString();
        if (!c.isEmpty() && IsVertexLetter(c.at(0))) {
            const Vertex& vertex = program.figure.vertices[static_cast<size_t>(c.at(0).unicode() - u'A')];
            // The view is taken afresh for every letter: a handler inside a yield may switch it.
            PlanePainter painter(cood, Projection::Of(program.state));
            if (penMode == QLatin1String("@"))
                painter.Point(vertex);
            else if (penMode == QLatin1String("-"))
                painter.LineTo(vertex, lineColour);
        } else {
            penMode = c;
        }
        rt::DoEvents();
    }
}

int DrawnVertexCount(const FigureStore& figure)
{
    return std::clamp<int>(figure.vertexCount, 0, kVertexSlots);
}

void Names(const Program& program, rt::Surface& cood)
{
    cood.foreColor = rt::PaletteColour(kNameColour);
    PlanePainter painter(cood, Projection::Of(program.state));
    const int count = DrawnVertexCount(program.figure);
    for (int i = 0; i < count; ++i)
        painter.PrintAt(program.figure.vertices[static_cast<size_t>(i)], VertexName(i));
    cood.foreColor = rt::PaletteColour(kNameDoneColour);
}

void Circles(const Program& program, rt::Surface& cood)
{
    PlanePainter painter(cood, Projection::Of(program.state));
    const int count = DrawnVertexCount(program.figure);
    for (int i = 0; i < count; ++i)
        painter.Disc(program.figure.vertices[static_cast<size_t>(i)], kCircleRadius, rt::PaletteColour(i % kCircleColours));
}

} // namespace

void DrawGraph(const DrawingContext& context)
{
    Program& program = context.program;
    ShowWait(context.shiki);
    rt::SetMousePointer(rt::PointerBusy);
    if (program.state.clearPrevious != 0)
        ClearCanvas(program.state, context.cood);
    PenPass(program, context.cood);
    if (program.state.showNames != 0)
        Names(program, context.cood);
    if (!context.circlesOn || context.circlesOn())
        Circles(program, context.cood);
    ClearShiki(context.shiki);
    rt::SetMousePointer(rt::PointerDefault);
}
