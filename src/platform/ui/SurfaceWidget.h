// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The widget that shows a canvas (core/drawing/Canvas.h) that someone else owns: the main
// window's session holds the drawing area and the report panel, the widgets only show them.
// Painting happens only in paintEvent, from the canvas's image. Changes of the canvas ask for a
// repaint at most once a frame while the program is busy; the last change is shown as soon as
// the event loop goes idle, or at the end of the frame.
//
// Zoomed by a factor, the widget is that many times the canvas's logical size, and the canvas
// renders at the factor times the screen's ratio: the picture keeps its logical pixels and is
// drawn anew with more device pixels, never scaled as a bitmap.

#include <QTimer>
#include <QWidget>

namespace rt {

class Canvas;

class SurfaceWidget : public QWidget {
    Q_OBJECT
public:
    explicit SurfaceWidget(QWidget* parent = nullptr);
    ~SurfaceWidget() override;

    // Shows canvas, which must outlive the widget or be taken away again with nullptr; the
    // canvas takes the widget's size and ratio. The widget is the canvas's one listener.
    void SetCanvas(Canvas* canvas);
    Canvas* canvas() const { return canvas_; }

    // Takes geometry (the canvas's logical size times zoom, rounded) and renders the canvas at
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
    void CanvasChanged();
    void FrameElapsed();
    void LoopIdle();
    // The canvas's size and ratio for the widget's size and zoom.
    void Follow();

    Canvas* canvas_ = nullptr;
    double zoom_ = 1.0;
    QTimer frame_;
    bool dirty_ = false;
};

} // namespace rt
