// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/Surface.h"

#include "platform/ui/Raster.h"
#include "platform/ui/TextFit.h"

#include <QFontMetrics>
#include <QPainter>

#include <cmath>

namespace rt {

namespace {

QRgb OpaqueRgb(const QColor& colour)
{
    return colour.rgb() | 0xFF000000u;
}

constexpr int kTransparentStyle = 5;

} // namespace

Surface::Surface(QSize size, qreal devicePixelRatio)
{
    SetFont(QFont());
    Resize(size, devicePixelRatio);
}

RasterTarget Surface::Target() const
{
    return RasterTarget{image_, size_, dpr_};
}

void Surface::Resize(QSize size, qreal devicePixelRatio)
{
    size = size.expandedTo(QSize(1, 1));
    if (!(devicePixelRatio > 0.0) || !std::isfinite(devicePixelRatio))
        devicePixelRatio = 1.0;
    if (size == size_ && devicePixelRatio == dpr_ && !image_.isNull())
        return;
    size_ = size;
    dpr_ = devicePixelRatio;
    RenderAll();
}

void Surface::RenderAll()
{
    const QSize device(static_cast<int>(std::ceil(size_.width() * dpr_ - 1e-9)),
                       static_cast<int>(std::ceil(size_.height() * dpr_ - 1e-9)));
    if (image_.size() != device)
        image_ = QImage(device, QImage::Format_RGB32);
    image_.setDevicePixelRatio(dpr_);
    image_.fill(backColor);
    if (!drawing_.base().isNull()) {
        // The compacted oldest part, one pixel per logical pixel, each scaled to its block.
        QPainter painter(&image_);
        painter.drawImage(QRectF(QPointF(0, 0), QSizeF(drawing_.base().size())), drawing_.base());
    }
    for (int i = 0; i < drawing_.size(); ++i)
        Render(drawing_.at(i));
    rendered_ = drawing_.size();
    Changed();
}

void Surface::RenderPending() const
{
    for (; rendered_ < drawing_.size(); ++rendered_)
        Render(drawing_.at(rendered_));
}

const QImage& Surface::image() const
{
    RenderPending();
    return image_;
}

namespace {

QStaticText PlainStaticText(const QString& text)
{
    QStaticText laidOut(text);
    laidOut.setTextFormat(Qt::PlainText);
    return laidOut;
}

} // namespace

void Surface::Render(const DrawingOp& op) const
{
    RenderOn(Target(), op);
}

void Surface::RenderOn(const RasterTarget& target, const DrawingOp& op) const
{
    switch (op.kind) {
    case DrawingOp::Kind::Line:
        RasterLine(target, op.x1, op.y1, op.x2, op.y2, op.colour, op.style);
        break;
    case DrawingOp::Kind::Point:
        RasterPoint(target, op.x1, op.y1, op.colour);
        break;
    case DrawingOp::Kind::Disc:
        RasterDisc(target, op.x1, op.y1, op.x2, op.colour, op.fill, op.style != 0);
        break;
    case DrawingOp::Kind::Text: {
        const DrawingText& text = drawing_.textOf(op);
        if (text.font == font_)
            RasterText(target, op.x1, op.y1, LaidOut(text.text), text.font, op.colour);
        else
            RasterText(target, op.x1, op.y1, PlainStaticText(text.text), text.font, op.colour);
        break;
    }
    }
}

void Surface::Draw(const DrawingOp& op)
{
    CompactWhenFull();
    drawing_.Append(op);
    Changed();
}

void Surface::CompactWhenFull()
{
    if (static_cast<size_t>(drawing_.size()) < DrawingList::kMostOps)
        return;
    // The image gets every operation before some of them go into the base.
    RenderPending();
    // The oldest half, drawn on the previous base at one pixel per logical pixel.
    const int count = drawing_.size() / 2;
    QImage base(size_, QImage::Format_RGB32);
    base.fill(backColor);
    if (!drawing_.base().isNull())
        QPainter(&base).drawImage(QPointF(0, 0), drawing_.base());
    const RasterTarget flat{base, size_, 1.0};
    for (int i = 0; i < count; ++i)
        RenderOn(flat, drawing_.at(i));
    drawing_.Compact(count, std::move(base));
    rendered_ = drawing_.size();
}

SurfaceState Surface::State() const
{
    return SurfaceState{drawing_, currentX, currentY, foreColor, backColor, drawStyle, drawMode, fillStyle,
                        fillColor, font_};
}

void Surface::Restore(const SurfaceState& state)
{
    drawing_ = state.drawing;
    currentX = state.currentX;
    currentY = state.currentY;
    foreColor = state.foreColor;
    backColor = state.backColor;
    drawStyle = state.drawStyle;
    drawMode = state.drawMode;
    fillStyle = state.fillStyle;
    fillColor = state.fillColor;
    if (!(state.font == font_))
        SetFont(state.font);
    RenderAll();
}

QColor Surface::PixelAt(int x, int y) const
{
    if (x < 0 || y < 0 || x >= size_.width() || y >= size_.height())
        return {};
    RenderPending();
    const int dx = std::min(image_.width() - 1, static_cast<int>(std::floor((x + 0.5) * dpr_)));
    const int dy = std::min(image_.height() - 1, static_cast<int>(std::floor((y + 0.5) * dpr_)));
    return image_.pixelColor(dx, dy);
}

void Surface::Cls()
{
    drawing_.Clear();
    rendered_ = 0;
    image_.fill(backColor);
    currentX = 0;
    currentY = 0;
    Changed();
}

void Surface::Line(float x1, float y1, float x2, float y2, const QColor& colour)
{
    if (drawStyle != kTransparentStyle) {
        DrawingOp op;
        op.kind = DrawingOp::Kind::Line;
        op.style = static_cast<uint8_t>(drawStyle >= 0 && drawStyle <= 6 ? drawStyle : 0);
        op.colour = OpaqueRgb(colour);
        op.x1 = x1;
        op.y1 = y1;
        op.x2 = x2;
        op.y2 = y2;
        Draw(op);
    } else {
        Changed();
    }
    currentX = x2;
    currentY = y2;
}

void Surface::LineTo(float x2, float y2, const QColor& colour)
{
    Line(currentX, currentY, x2, y2, colour);
}

void Surface::PSet(float x, float y)
{
    DrawingOp op;
    op.kind = DrawingOp::Kind::Point;
    op.colour = OpaqueRgb(foreColor);
    op.x1 = x;
    op.y1 = y;
    Draw(op);
    currentX = x;
    currentY = y;
}

void Surface::Circle(float x, float y, float radius, const QColor& colour)
{
    currentX = x;
    currentY = y;
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(radius) || radius < 0)
        return;
    DrawingOp op;
    op.kind = DrawingOp::Kind::Disc;
    op.style = fillStyle == 0 ? 1 : 0;
    op.colour = OpaqueRgb(colour);
    op.fill = OpaqueRgb(fillColor);
    op.x1 = x;
    op.y1 = y;
    op.x2 = radius;
    Draw(op);
}

void Surface::SetFont(const QFont& font)
{
    font_ = font;
    lineHeight_ = -1;
    laidOut_.clear();
}

int Surface::LineHeight() const
{
    if (lineHeight_ < 0)
        lineHeight_ = QFontMetrics(font_).height();
    return lineHeight_;
}

void Surface::Print(const QString& text)
{
    static const QString kLineEnd = QStringLiteral("\r\n");
    qsizetype from = 0;
    for (;;) {
        const qsizetype end = text.indexOf(kLineEnd, from);
        const QStringView line = QStringView(text).mid(from, end < 0 ? -1 : end - from);
        const double x = WholePixel(currentX);
        const double y = WholePixel(currentY);
        // Only what can show is laid out and kept: a huge line would take long and misdraw.
        const QStringView shown = !line.isEmpty() && std::isfinite(x) && std::isfinite(y)
                && std::abs(x) < kExactRange && std::abs(y) < kExactRange
            ? VisibleStart(line, font_, &image_, size_.width() - x)
            : QStringView();
        if (!shown.isEmpty()) {
            DrawingOp op;
            op.kind = DrawingOp::Kind::Text;
            op.colour = OpaqueRgb(foreColor);
            op.x1 = currentX;
            op.y1 = currentY;
            CompactWhenFull();
            drawing_.AppendText(op, shown.toString(), font_);
            Changed();
        }
        currentX = 0;
        currentY += static_cast<float>(LineHeight());
        if (end < 0)
            break;
        from = end + kLineEnd.size();
    }
}

const QStaticText& Surface::LaidOut(const QString& line) const
{
    constexpr qsizetype kMostTexts = 256;
    auto found = laidOut_.find(line);
    if (found != laidOut_.end())
        return found.value();
    if (laidOut_.size() >= kMostTexts)
        laidOut_.clear();
    return laidOut_.insert(line, PlainStaticText(line)).value();
}

void Surface::Changed()
{
    if (changed_)
        changed_();
}

} // namespace rt
