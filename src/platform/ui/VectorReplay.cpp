// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/VectorReplay.h"

#include "core/drawing/Raster.h"
#include "core/drawing/SegmentClip.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/ImageView.h"

#include <QFontMetricsF>
#include <QList>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace rt {

namespace {

// The box of a rectangle, exact: right() and bottom() are its x + width and y + height.
ClipBox BoxOf(const QRectF& rect)
{
    return {rect.left(), rect.top(), rect.right(), rect.bottom()};
}

QColor Colour(QRgb rgb)
{
    return QColor::fromRgb(rgb | 0xFF000000u);
}

// The centre of the whole pixel a coordinate names.
double PixelCentre(double v)
{
    return WholePixel(v) + 0.5;
}

void FillClipped(QPainter& painter, const QPainterPath& shape, const QRectF& surface, QRgb rgb)
{
    QPainterPath border;
    border.addRect(surface);
    painter.fillPath(shape.intersected(border), Colour(rgb));
}

void ReplayLine(QPainter& painter, const DrawingOp& op, const QRectF& surface)
{
    double x1 = op.x1;
    double y1 = op.y1;
    double x2 = op.x2;
    double y2 = op.y2;
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2))
        return;
    // Ends far off the surface are brought nearer first, as the raster rules do, so that
    // rounding to whole pixels stays exact.
    const QRectF far(-kExactRange, -kExactRange, 2 * kExactRange, 2 * kExactRange);
    if (!ClipSegment(x1, y1, x2, y2, BoxOf(far)))
        return;
    x1 = PixelCentre(x1);
    y1 = PixelCentre(y1);
    x2 = PixelCentre(x2);
    y2 = PixelCentre(y2);
    // Between the centres of the outermost pixels: the square ends reach the border.
    const QRectF centres = surface.adjusted(0.5, 0.5, -0.5, -0.5);
    if (!ClipSegment(x1, y1, x2, y2, BoxOf(centres)))
        return;
    if (x1 == x2 && y1 == y2) {
        // One pixel; a line of no length has no ends to square off on every device.
        painter.fillRect(QRectF(x1 - 0.5, y1 - 0.5, 1.0, 1.0), Colour(op.colour));
        return;
    }
    QPen pen(Colour(op.colour));
    pen.setWidthF(1.0);
    pen.setJoinStyle(Qt::MiterJoin);
    const std::span<const int> runs = DashRuns(op.style);
    if (runs.empty()) {
        pen.setCapStyle(Qt::SquareCap);
    } else {
        QList<qreal> pattern;
        for (const int run : runs)
            pattern.append(run);
        pen.setCapStyle(Qt::FlatCap);
        pen.setDashPattern(pattern);
    }
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void ReplayPoint(QPainter& painter, const DrawingOp& op, const QRectF& surface)
{
    if (!std::isfinite(op.x1) || !std::isfinite(op.y1))
        return;
    const QRectF pixel(WholePixel(op.x1), WholePixel(op.y1), 1.0, 1.0);
    if (surface.contains(pixel))
        painter.fillRect(pixel, Colour(op.colour));
}

void ReplayDisc(QPainter& painter, const DrawingOp& op, const QRectF& surface)
{
    const double radius = op.x2;
    if (!std::isfinite(op.x1) || !std::isfinite(op.y1) || !std::isfinite(radius) || radius < 0)
        return;
    const QPointF centre(PixelCentre(op.x1), PixelCentre(op.y1));
    const double outer = radius + 0.5;
    const double inner = radius - 0.5;
    const QRectF bounds(centre.x() - outer, centre.y() - outer, 2 * outer, 2 * outer);
    if (!bounds.intersects(surface))
        return;
    const bool filled = op.style != 0;
    if (surface.contains(bounds)) {
        if (inner <= 0.0) {
            // No room for a fill: the ring covers the whole disc.
            QPainterPath whole;
            whole.addEllipse(centre, outer, outer);
            painter.fillPath(whole, Colour(op.colour));
            return;
        }
        QPen ring(Colour(op.colour));
        ring.setWidthF(1.0);
        painter.setPen(ring);
        painter.setBrush(filled ? QBrush(Colour(op.fill)) : QBrush(Qt::NoBrush));
        painter.drawEllipse(centre, radius, radius);
        return;
    }
    // Across the border: the ring and the fill as areas, cut at the border.
    QPainterPath outerCircle;
    outerCircle.addEllipse(centre, outer, outer);
    QPainterPath innerCircle;
    if (inner > 0.0)
        innerCircle.addEllipse(centre, inner, inner);
    FillClipped(painter, outerCircle.subtracted(innerCircle), surface, op.colour);
    if (filled && inner > 0.0)
        FillClipped(painter, innerCircle, surface, op.fill);
}

void ReplayText(QPainter& painter, const DrawingList& drawing, const DrawingOp& op, const QRectF& surface)
{
    if (!std::isfinite(op.x1) || !std::isfinite(op.y1))
        return;
    const double x = WholePixel(op.x1);
    const double y = WholePixel(op.y1);
    if (std::abs(x) >= kExactRange || std::abs(y) >= kExactRange)
        return;
    const QFont font = ClassicFont(drawing.fontOf(op));
    const QString text = QString::fromStdU16String(drawing.textOf(op).text);
    const QFontMetricsF metrics(font);
    const QRectF box(x, y, metrics.horizontalAdvance(text), metrics.height());
    if (!box.intersects(surface))
        return;
    const QPointF baseline(x, y + metrics.ascent());
    const bool across = !surface.contains(box);
    if (across && painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::SVG) {
        // The SVG generator ignores clipping: the glyphs' outlines, cut at the border.
        QPainterPath glyphs;
        glyphs.addText(baseline, font, text);
        FillClipped(painter, glyphs, surface, op.colour);
        return;
    }
    // Real text, cut at the border where it crosses it: it stays text (selectable in a PDF).
    painter.save();
    if (across)
        painter.setClipRect(surface, Qt::IntersectClip);
    painter.setFont(font);
    painter.setPen(Colour(op.colour));
    painter.drawText(baseline, text);
    painter.restore();
}

} // namespace

void ReplayAsVectors(QPainter& painter, const DrawingList& drawing, QSize size, const QColor& back)
{
    const QRectF surface(QPointF(0, 0), QSizeF(size));
    painter.save();
    painter.fillRect(surface, back);
    if (!drawing.base().isNull()) {
        const QImage base = ImageView(drawing.base());
        painter.drawImage(QRectF(QPointF(0, 0), QSizeF(base.size())), base);
    }
    for (int i = 0; i < drawing.size(); ++i) {
        const DrawingOp& op = drawing.at(i);
        switch (op.kind) {
        case DrawingOp::Kind::Line: ReplayLine(painter, op, surface); break;
        case DrawingOp::Kind::Point: ReplayPoint(painter, op, surface); break;
        case DrawingOp::Kind::Disc: ReplayDisc(painter, op, surface); break;
        case DrawingOp::Kind::Text: ReplayText(painter, drawing, op, surface); break;
        }
    }
    painter.restore();
}

} // namespace rt
