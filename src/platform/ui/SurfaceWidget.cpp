#include "platform/SurfaceWidget.h"

#include <QAbstractEventDispatcher>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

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
    surface_.SetChangedCallback([this] { SurfaceChanged(); });
}

void SurfaceWidget::SurfaceChanged()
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

void SurfaceWidget::FollowDevicePixelRatio()
{
    const qreal ratio = devicePixelRatioF();
    if (ratio != surface_.devicePixelRatio())
        surface_.Resize(surface_.size(), ratio);
}

void SurfaceWidget::paintEvent(QPaintEvent* event)
{
    FollowDevicePixelRatio();
    QPainter painter(this);
    const QImage& image = surface_.image();
    const QRect shown(QPoint(0, 0), surface_.size());
    painter.drawImage(QPointF(0, 0), image);
    // Whatever the surface does not cover shows its back colour.
    const QRegion rest = QRegion(event->rect()).subtracted(shown);
    for (const QRect& r : rest)
        painter.fillRect(r, surface_.backColor);
}

void SurfaceWidget::resizeEvent(QResizeEvent* event)
{
    surface_.Resize(event->size(), devicePixelRatioF());
    QWidget::resizeEvent(event);
}

void SurfaceWidget::mousePressEvent(QMouseEvent* event)
{
    emit mousePressed();
    QWidget::mousePressEvent(event);
}

} // namespace rt
