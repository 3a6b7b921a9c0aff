// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The widget that shows a Surface. Painting happens only in paintEvent, from the backing image.
// Changes of the surface ask for a repaint at most once a frame while the program is busy; the
// last change is shown as soon as the event loop goes idle, or at the end of the frame.
//
// Zoomed by a factor, the widget is that many times the surface's logical size, and the surface
// renders at the factor times the screen's ratio: the picture keeps its logical pixels and is
// drawn anew with more device pixels, never scaled as a bitmap.
#include "platform/ui/Surface.h"
#include <QTimer>
#include <QWidget>

namespace rt {

class SurfaceWidget : public QWidget {
    Q_OBJECT
public:
    explicit SurfaceWidget(QWidget* parent = nullptr);

    Surface& surface() { return surface_; }
    const Surface& surface() const { return surface_; }

    // Takes geometry (the surface's logical size times zoom, rounded) and renders the surface at
    // zoom times the screen's ratio, once.
    void SetZoom(double zoom, const QRect& geometry);
    double zoom() const { return zoom_; }

signals:
    void mousePressed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void SurfaceChanged();
    void FrameElapsed();
    void LoopIdle();
    // The surface's size and ratio for the widget's size and zoom.
    void Follow();

    Surface surface_;
    double zoom_ = 1.0;
    QTimer frame_;
    bool dirty_ = false;
};

} // namespace rt
