#pragma once
// The widget that shows a Surface. Painting happens only in paintEvent, from the backing image.
// Changes of the surface ask for a repaint at most once a frame while the program is busy; the
// last change is shown as soon as the event loop goes idle, or at the end of the frame.
#include "platform/Surface.h"
#include <QTimer>
#include <QWidget>

namespace rt {

class SurfaceWidget : public QWidget {
    Q_OBJECT
public:
    explicit SurfaceWidget(QWidget* parent = nullptr);

    Surface& surface() { return surface_; }
    const Surface& surface() const { return surface_; }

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
    void FollowDevicePixelRatio();

    Surface surface_;
    QTimer frame_;
    bool dirty_ = false;
};

} // namespace rt
