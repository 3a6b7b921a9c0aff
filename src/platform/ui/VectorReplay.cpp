// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/VectorReplay.h"

#include "core/drawing/VectorShapes.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/ImageView.h"

#include <QFontMetricsF>
#include <QList>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>

namespace rt {

namespace {

QColor Colour(Rgb rgb)
{
    return QColor::fromRgb(rgb);
}

void FillClipped(QPainter& painter, const QPainterPath& shape, const QRectF& surface, Rgb rgb)
{
    QPainterPath border;
    border.addRect(surface);
    painter.fillPath(shape.intersected(border), Colour(rgb));
}

void PaintLine(QPainter& painter, const VectorShape& line)
{
    QPen pen(Colour(line.colour));
    pen.setWidthF(1.0);
    pen.setJoinStyle(Qt::MiterJoin);
    if (line.dashes.empty()) {
        pen.setCapStyle(Qt::SquareCap);
    } else {
        QList<qreal> pattern;
        for (const int run : line.dashes)
            pattern.append(run);
        pen.setCapStyle(Qt::FlatCap);
        pen.setDashPattern(pattern);
    }
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawLine(QPointF(line.x1, line.y1), QPointF(line.x2, line.y2));
}

void PaintDisc(QPainter& painter, const VectorShape& disc, const QRectF& surface)
{
    const QPointF centre(disc.x1, disc.y1);
    const double outer = disc.radius + 0.5;
    const double inner = disc.radius - 0.5;
    if (!disc.acrossBorder) {
        if (inner <= 0.0) {
            // No room for a fill: the ring covers the whole disc.
            QPainterPath whole;
            whole.addEllipse(centre, outer, outer);
            painter.fillPath(whole, Colour(disc.colour));
            return;
        }
        QPen ring(Colour(disc.colour));
        ring.setWidthF(1.0);
        painter.setPen(ring);
        painter.setBrush(disc.filled ? QBrush(Colour(disc.fill)) : QBrush(Qt::NoBrush));
        painter.drawEllipse(centre, disc.radius, disc.radius);
        return;
    }
    // Across the border: the ring and the fill as areas, cut at the border.
    QPainterPath outerCircle;
    outerCircle.addEllipse(centre, outer, outer);
    QPainterPath innerCircle;
    if (inner > 0.0)
        innerCircle.addEllipse(centre, inner, inner);
    FillClipped(painter, outerCircle.subtracted(innerCircle), surface, disc.colour);
    if (disc.filled && inner > 0.0)
        FillClipped(painter, innerCircle, surface, disc.fill);
}

void PaintText(QPainter& painter, const DrawingList& drawing, const VectorShape& text, const QRectF& surface)
{
    const DrawingOp& op = drawing.at(text.op);
    const QFont font = ClassicFont(drawing.fontOf(op));
    const QString words = QString::fromStdU16String(drawing.textOf(op).text);
    const QFontMetricsF metrics(font);
    // Only the font knows how far the text reaches right and down.
    const QRectF box(text.x1, text.y1, metrics.horizontalAdvance(words), metrics.height());
    if (!box.intersects(surface))
        return;
    const QPointF baseline(text.x1, text.y1 + metrics.ascent());
    const bool across = text.acrossBorder || box.right() > surface.right() || box.bottom() > surface.bottom();
    if (across && painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::SVG) {
        // The SVG generator ignores clipping: the glyphs' outlines, cut at the border.
        QPainterPath glyphs;
        glyphs.addText(baseline, font, words);
        FillClipped(painter, glyphs, surface, text.colour);
        return;
    }
    // Real text, cut at the border where it crosses it: it stays text (selectable in a PDF).
    painter.save();
    if (across)
        painter.setClipRect(surface, Qt::IntersectClip);
    painter.setFont(font);
    painter.setPen(Colour(text.colour));
    painter.drawText(baseline, words);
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
    for (const VectorShape& shape : VectorShapesOf(drawing, size.width(), size.height())) {
        switch (shape.kind) {
        case VectorShape::Kind::Line: PaintLine(painter, shape); break;
        case VectorShape::Kind::Square:
            painter.fillRect(QRectF(shape.x1, shape.y1, 1.0, 1.0), Colour(shape.colour));
            break;
        case VectorShape::Kind::Disc: PaintDisc(painter, shape, surface); break;
        case VectorShape::Kind::Text: PaintText(painter, drawing, shape, surface); break;
        }
    }
    painter.restore();
}

} // namespace rt
