#pragma once
// The widget that shows a Surface. Painting happens only in paintEvent, from the backing image.
#include "platform/Surface.h"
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
    Surface surface_;
};

} // namespace rt
