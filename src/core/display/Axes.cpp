// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/display/Axes.h"

#include "core/display/PlanePainter.h"
#include "core/display/Projection.h"
#include "core/display/ViewAxes.h"
#include "core/drawing/Canvas.h"
#include "core/runtime/BasicNumbers.h"

#include <array>

namespace {

constexpr int kAxisColour = 12;
constexpr int kTickColour = 1;
constexpr int kLabelColour = 0;

constexpr float kAxisEnd = 10;  // the flat axes run from -10 to 10
constexpr float kTickAt = 5;    // the 3D axes have a tick mark at 5
constexpr float kTickHalf = 2;  // pixels on either side of the x and y axes
constexpr float kZTickHalf = 3; // pixels on either side of the z tick's centre

struct Label {
    float x;
    float y;
    std::u16string_view text;
};

// The two-dimensional labels, in the order they are printed (plane position of the top-left
// corner of the text).
constexpr std::array<Label, 7> kLabels2D{{
    {-0.7f, 0.0f, u"O"},
    {-6.0f, 0.0f, u"-5"},
    {4.7f, 0.0f, u"5"},
    {-0.7f, 5.5f, u"5"},
    {-1.2f, -4.5f, u"-5"},
    {9.0f, 0.5f, u"ｘ"},
    {-0.7f, 10.0f, u"ｙ"},
}};

// Clears the canvas and resets the pen settings the figure drawing relies on.
void BeginAxes(rt::Canvas& canvas)
{
    canvas.Cls();
    canvas.drawStyle = 0;
    canvas.drawMode = 13;
}

void PixelLine(rt::Canvas& canvas, PixelPoint from, PixelPoint to, rt::Rgb colour)
{
    canvas.Line(from.x, from.y, to.x, to.y, colour);
}

template <size_t N>
void PrintLabels(PlanePainter& painter, const std::array<Label, N>& labels)
{
    for (const Label& label : labels)
        painter.PrintLabel(label.x, label.y, label.text, kLabelColour);
}

} // namespace

void DrawAxes(const ProgramState& state, rt::Canvas& drawingArea)
{
    const ViewSettings& view = state.view;
    if (state.displayMode == 2) {
        if (AtClassicScale(view) && !view.grid)
            DrawAxes2D(drawingArea);
        else
            DrawViewAxes(state, drawingArea);
    } else if (state.displayMode == 3) {
        if (IsClassicView(view))
            DrawAxes3D(state, drawingArea);
        else
            DrawViewAxes(state, drawingArea);
    }
}

bool AxesEndWithYield(const ProgramState& state)
{
    return state.displayMode == 3;
}

void DrawAxes2D(rt::Canvas& drawingArea)
{
    BeginAxes(drawingArea);
    const rt::Rgb axis = rt::PaletteRgb(kAxisColour);
    PixelLine(drawingArea, PlanePixel(0, kAxisEnd), PlanePixel(0, -kAxisEnd), axis);
    PixelLine(drawingArea, PlanePixel(-kAxisEnd, 0), PlanePixel(kAxisEnd, 0), axis);
    PlanePainter painter(drawingArea);
    PrintLabels(painter, kLabels2D);
}

void DrawAxes3D(const ProgramState& state, rt::Canvas& drawingArea)
{
    BeginAxes(drawingArea);
    PlanePainter painter(drawingArea);
    painter.DrawWorldLine(0, 0, -20.0f / state.depthX, -20.0f / state.depthY, kAxisColour, 0);
    painter.DrawWorldLine(0, 0, 10, 0, kAxisColour, 0);
    painter.DrawWorldLine(0, 0, 0, 10, kAxisColour, 0);

    const std::array<Label, 7> labels{{
        {-0.7f, 0.0f, u"O"},
        {4.7f, 0.0f, u"5"},
        {-0.7f, 5.5f, u"5"},
        {-7.0f / state.depthX, -4.0f / state.depthY, u"5"},
        {9.0f, 0.5f, u"ｘ"},
        {-0.7f, 10.0f, u"ｙ"},
        {-18.0f / state.depthX, -18.0f / state.depthY, u"z"},
    }};
    PrintLabels(painter, labels);

    // Tick marks at 5 on each axis, as whole-pixel lines across it; the z tick sits on the whole
    // pixel nearest to the projection of (0, 0, 5).
    const rt::Rgb tick = rt::PaletteRgb(kTickColour);
    const PixelPoint onX = PlanePixel(kTickAt, 0);
    PixelLine(drawingArea, {onX.x, onX.y - kTickHalf}, {onX.x, onX.y + kTickHalf}, tick);
    const PixelPoint onY = PlanePixel(0, kTickAt);
    PixelLine(drawingArea, {onY.x - kTickHalf, onY.y}, {onY.x + kTickHalf, onY.y}, tick);
    constexpr float kTickShift = kTickAt * kPixelsPerUnit;
    const auto c = static_cast<float>(rt::CInt(kOriginPixel - kTickShift / state.depthX));
    const auto d = static_cast<float>(rt::CInt(kOriginPixel + kTickShift / state.depthY));
    PixelLine(drawingArea, {c - kZTickHalf, d}, {c + kZTickHalf, d}, tick);
}
