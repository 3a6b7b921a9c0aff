// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/display/FigureDrawing.h"

#include "core/display/PlanePainter.h"
#include "core/display/Projection.h"
#include "core/drawing/Canvas.h"
#include "core/model/RecordTexts.h"

#include <algorithm>

namespace {

constexpr int kLineColour = 0;
constexpr int kNameColour = 9;
constexpr int kNameDoneColour = 0;
constexpr int kCircleColours = 15; // palette colour 15 (white) is never used for a circle
constexpr float kCircleRadius = 3.0f;
constexpr int kEmptyCharacter = -1;

bool IsVertexLetter(int c)
{
    return c >= u'A' && c <= u'Z';
}

int DrawnVertexCount(int vertexCount, std::span<const Vertex> vertices)
{
    return std::min<int>(std::clamp<int>(vertexCount, 0, kVertexSlots), static_cast<int>(vertices.size()));
}

std::u16string PlainName(int vertex, int)
{
    return VertexName(vertex);
}

} // namespace

rt::Rgb FigureLineColour()
{
    return rt::PaletteRgb(kLineColour);
}

rt::Rgb VertexNameColour()
{
    return rt::PaletteRgb(kNameColour);
}

PenPass::PenPass(const std::u16string& wire, std::span<const Vertex> vertices)
    : wire_(wire), vertices_(vertices), length_(wire.size())
{
}

void PenPass::Step(const ProgramState& state, rt::Canvas& drawingArea, rt::Rgb lineColour)
{
    Step(Projection::Of(state), drawingArea, lineColour);
}

void PenPass::Step(const Projection& view, rt::Canvas& drawingArea, rt::Rgb lineColour)
{
    const size_t p = position_++;
    const int c = p < wire_.size() ? wire_[p] : kEmptyCharacter;
    if (!IsVertexLetter(c)) {
        penMode_ = c;
        return;
    }
    const auto slot = static_cast<size_t>(c - u'A');
    if (slot >= vertices_.size())
        return; // not in a recorded position's table: it names no slot that was drawn
    PlanePainter painter(drawingArea, view);
    if (penMode_ == u'@') {
        painter.Point(vertices_[slot]);
        currentSlot_ = static_cast<int>(slot);
    } else if (penMode_ == u'-') {
        const bool hidden = hidden_ && currentSlot_ >= 0 && hidden_->Hidden(currentSlot_, static_cast<int>(slot));
        painter.LineTo(vertices_[slot], lineColour, hidden);
        currentSlot_ = static_cast<int>(slot);
    }
}

std::optional<HiddenEdgeTest> HiddenEdgesOf(const ProgramState& state, const Projection& view,
                                            std::span<const Vertex> vertices, std::u16string_view wire,
                                            const ConvexSolid* like)
{
    if (!DashesHiddenEdges(state.view, state.displayMode))
        return std::nullopt;
    return HiddenEdgeTest::Of(vertices, wire, view, like);
}

void DrawNames(int vertexCount, std::span<const Vertex> vertices, const ProgramState& state, rt::Canvas& drawingArea,
               rt::Rgb colour, std::u16string (*nameOf)(int vertex, int number), int number)
{
    drawingArea.foreColor = colour;
    PlanePainter painter(drawingArea, Projection::Of(state));
    const int count = DrawnVertexCount(vertexCount, vertices);
    for (int i = 0; i < count; ++i)
        painter.PrintAt(vertices[static_cast<size_t>(i)], nameOf(i, number));
    drawingArea.foreColor = rt::PaletteRgb(kNameDoneColour);
}

void DrawCircles(int vertexCount, std::span<const Vertex> vertices, const ProgramState& state, rt::Canvas& drawingArea)
{
    PlanePainter painter(drawingArea, Projection::Of(state));
    const int count = DrawnVertexCount(vertexCount, vertices);
    for (int i = 0; i < count; ++i)
        painter.Disc(vertices[static_cast<size_t>(i)], kCircleRadius, rt::PaletteRgb(i % kCircleColours));
}

void DrawPosition(rt::Canvas& drawingArea, const ProgramState& state, const RecordedPosition& position,
                  const PositionLook& look, std::optional<ConvexSolid>* solid)
{
    const Projection view = Projection::Of(state);
    const std::optional<HiddenEdgeTest> hidden =
        HiddenEdgesOf(state, view, position.vertices, position.wire, solid && *solid ? &**solid : nullptr);
    if (solid && hidden)
        *solid = hidden->solid();
    const rt::Rgb fore = drawingArea.foreColor;
    if (look.colour)
        drawingArea.foreColor = *look.colour;
    PenPass pen(position.wire, position.vertices);
    if (hidden)
        pen.DashHiddenEdges(&*hidden);
    const rt::Rgb lineColour = look.colour.value_or(FigureLineColour());
    while (!pen.done())
        pen.Step(view, drawingArea, lineColour);
    if (look.colour)
        drawingArea.foreColor = fore;
    if (look.names) {
        DrawNames(position.vertexCount, position.vertices, state, drawingArea, look.colour.value_or(VertexNameColour()),
                  look.colour ? &PrimedName : &PlainName, position.number);
    }
    if (look.circles)
        DrawCircles(position.vertexCount, position.vertices, state, drawingArea);
}
