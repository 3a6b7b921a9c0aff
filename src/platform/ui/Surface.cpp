// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/Surface.h"

#include "platform/ui/Fonts.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/QtText.h"

#include <memory>

namespace rt {

Surface::Surface(QSize size, qreal devicePixelRatio)
    : canvas_(std::make_shared<QtTextServices>(), size.width(), size.height(), devicePixelRatio)
{
}

void Surface::Push()
{
    canvas_.currentX = currentX;
    canvas_.currentY = currentY;
    canvas_.foreColor = foreColor.rgba();
    canvas_.backColor = backColor.rgba();
    canvas_.drawStyle = drawStyle;
    canvas_.drawMode = drawMode;
    canvas_.fillStyle = fillStyle;
    canvas_.fillColor = fillColor.rgba();
}

void Surface::PullCurrentPoint()
{
    currentX = canvas_.currentX;
    currentY = canvas_.currentY;
}

void Surface::Resize(QSize size, qreal devicePixelRatio)
{
    Push();
    canvas_.Resize(size.width(), size.height(), devicePixelRatio);
}

QImage Surface::image() const
{
    return ImageView(canvas_.image());
}

QColor Surface::PixelAt(int x, int y) const
{
    const std::optional<Rgb> pixel = canvas_.PixelAt(x, y);
    return pixel ? QColor::fromRgb(*pixel) : QColor();
}

void Surface::Cls()
{
    Push();
    canvas_.Cls();
    PullCurrentPoint();
}

void Surface::Line(float x1, float y1, float x2, float y2, const QColor& colour)
{
    Push();
    canvas_.Line(x1, y1, x2, y2, colour.rgba());
    PullCurrentPoint();
}

void Surface::LineTo(float x2, float y2, const QColor& colour)
{
    Line(currentX, currentY, x2, y2, colour);
}

void Surface::PSet(float x, float y)
{
    Push();
    canvas_.PSet(x, y);
    PullCurrentPoint();
}

void Surface::Circle(float x, float y, float radius, const QColor& colour)
{
    Push();
    canvas_.Circle(x, y, radius, colour.rgba());
    PullCurrentPoint();
}

void Surface::Print(const QString& text)
{
    Push();
    canvas_.Print(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<size_t>(text.size())));
    PullCurrentPoint();
}

QFont Surface::font() const
{
    return ClassicFont(canvas_.font());
}

SurfaceState Surface::State() const
{
    SurfaceState state = canvas_.State();
    state.currentX = currentX;
    state.currentY = currentY;
    state.foreColor = foreColor.rgba();
    state.backColor = backColor.rgba();
    state.drawStyle = drawStyle;
    state.drawMode = drawMode;
    state.fillStyle = fillStyle;
    state.fillColor = fillColor.rgba();
    return state;
}

void Surface::Restore(const SurfaceState& state)
{
    canvas_.Restore(state);
    currentX = state.currentX;
    currentY = state.currentY;
    foreColor = QColor::fromRgba(state.foreColor);
    backColor = QColor::fromRgba(state.backColor);
    drawStyle = state.drawStyle;
    drawMode = state.drawMode;
    fillStyle = state.fillStyle;
    fillColor = QColor::fromRgba(state.fillColor);
}

} // namespace rt
