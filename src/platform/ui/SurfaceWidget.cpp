// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/SurfaceWidget.h"

#include "core/drawing/Canvas.h"
#include "platform/ui/ImageView.h"

#include <QAbstractEventDispatcher>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

#include <cmath>

namespace rt {

namespace {
constexpr int kFrameMilliseconds = 16;
}

SurfaceWidget::SurfaceWidget(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    frame_.setSingleShot(true);
    frame_.setInterval(kFrameMilliseconds);
    connect(&frame_, &QTimer::timeout, this, &SurfaceWidget::FrameElapsed);
    // A drawing that ends does not wait for the end of its frame: the yields inside a drawing
    // never block, so the loop blocks only when the drawing is over.
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance())
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &SurfaceWidget::LoopIdle);
}

SurfaceWidget::~SurfaceWidget()
{
    SetCanvas(nullptr);
}

void SurfaceWidget::SetCanvas(Canvas* canvas)
{
    if (canvas_)
        canvas_->SetChangedCallback({});
    canvas_ = canvas;
    if (!canvas_)
        return;
    canvas_->SetChangedCallback([this] { CanvasChanged(); });
    Follow();
    update();
}

void SurfaceWidget::CanvasChanged()
{
    if (frame_.isActive()) {
        dirty_ = true;
        return;
    }
    update();
    frame_.start();
}

void SurfaceWidget::FrameElapsed()
{
    if (!dirty_)
        return;
    dirty_ = false;
    update();
    frame_.start();
}

void SurfaceWidget::LoopIdle()
{
    if (!dirty_)
        return;
    dirty_ = false;
    update();
    frame_.start();
}

void SurfaceWidget::SetZoom(double zoom, const QRect& geometry)
{
    zoom_ = std::isfinite(zoom) && zoom > 0 ? zoom : 1.0;
    setGeometry(geometry);
    // A hidden widget hears of its new size only when shown; the canvas is ready before.
    Follow();
    update();
}

void SurfaceWidget::Follow()
{
    if (!canvas_)
        return;
    const QSize logical = zoom_ == 1.0 ? size()
                                       : QSize(static_cast<int>(std::lround(width() / zoom_)),
                                               static_cast<int>(std::lround(height() / zoom_)));
    canvas_->Resize(logical.width(), logical.height(), zoom_ * devicePixelRatioF());
}

void SurfaceWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    if (!canvas_) {
        painter.fillRect(event->rect(), Qt::white);
        return;
    }
    // The window may have moved to a screen of another ratio.
    const qreal ratio = zoom_ * devicePixelRatioF();
    if (ratio != canvas_->ratio())
        canvas_->Resize(canvas_->width(), canvas_->height(), ratio);
    const QImage image = ImageView(canvas_->image());
    // One image pixel on one device pixel: the image is the widget's size in device pixels.
    const QSizeF shownSize = QSizeF(image.size()) / devicePixelRatioF();
    const QRect shown(QPoint(0, 0), shownSize.toSize());
    painter.drawImage(QRectF(QPointF(0, 0), shownSize), image);
    // Whatever the canvas does not cover shows its back colour.
    const QRegion rest = QRegion(event->rect()).subtracted(shown);
    for (const QRect& r : rest)
        painter.fillRect(r, QColor::fromRgb(canvas_->backColor));
}

void SurfaceWidget::resizeEvent(QResizeEvent* event)
{
    Follow();
    QWidget::resizeEvent(event);
}

void SurfaceWidget::mousePressEvent(QMouseEvent* event)
{
    emit mousePressed();
    QWidget::mousePressEvent(event);
}

} // namespace rt
