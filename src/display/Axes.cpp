// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/Axes.h"

#include "display/PlanePainter.h"
#include "display/Projection.h"
#include "core/runtime/BasicNumbers.h"
#include "platform/ui/Palette.h"
#include "platform/ui/Surface.h"
#include "platform/ui/Yield.h"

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
    const char16_t* text;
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

// Clears the surface and resets the pen settings the figure drawing relies on.
void BeginAxes(rt::Surface& cood)
{
    cood.Cls();
    cood.drawStyle = 0;
    cood.drawMode = 13;
}

void PixelLine(rt::Surface& cood, PixelPoint from, PixelPoint to, const QColor& colour)
{
    cood.Line(from.x, from.y, to.x, to.y, colour);
}

void PrintLabels(PlanePainter& painter, const Label* labels, size_t count)
{
    for (size_t i = 0; i < count; ++i)
        painter.PrintLabel(labels[i].x, labels[i].y, QString::fromUtf16(labels[i].text), kLabelColour);
}

} // namespace

void ClearCanvas(const GlobalState& state, rt::Surface& cood)
{
    if (state.displayMode == 2)
        DrawAxes2D(cood);
    else if (state.displayMode == 3)
        DrawAxes3D(state, cood);
}

void DrawAxes2D(rt::Surface& cood)
{
    BeginAxes(cood);
    const QColor axis = rt::PaletteColour(kAxisColour);
    PixelLine(cood, PlanePixel(0, kAxisEnd), PlanePixel(0, -kAxisEnd), axis);
    PixelLine(cood, PlanePixel(-kAxisEnd, 0), PlanePixel(kAxisEnd, 0), axis);
    PlanePainter painter(cood);
    PrintLabels(painter, kLabels2D.data(), kLabels2D.size());
}

void DrawAxes3D(const GlobalState& state, rt::Surface& cood)
{
    BeginAxes(cood);
    PlanePainter painter(cood);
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
    PrintLabels(painter, labels.data(), labels.size());

    // Tick marks at 5 on each axis, as whole-pixel lines across it; the z tick sits on the whole
    // pixel nearest to the projection of (0, 0, 5).
    const QColor tick = rt::PaletteColour(kTickColour);
    const PixelPoint onX = PlanePixel(kTickAt, 0);
    PixelLine(cood, {onX.x, onX.y - kTickHalf}, {onX.x, onX.y + kTickHalf}, tick);
    const PixelPoint onY = PlanePixel(0, kTickAt);
    PixelLine(cood, {onY.x - kTickHalf, onY.y}, {onY.x + kTickHalf, onY.y}, tick);
    constexpr float kTickShift = kTickAt * kPixelsPerUnit;
    const auto c = static_cast<float>(rt::CInt(kOriginPixel - kTickShift / state.depthX));
    const auto d = static_cast<float>(rt::CInt(kOriginPixel + kTickShift / state.depthY));
    PixelLine(cood, {c - kZTickHalf, d}, {c + kZTickHalf, d}, tick);

    rt::DoEvents();
}
