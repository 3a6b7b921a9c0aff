// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drawing area's mouse on the view (core/actions/ViewCommands.h): a drag with the left
// button turns the three-dimensional view (moves the flat one), with the middle button or Shift
// it moves the plane, and the wheel scales about the pointer. In the classic view a press does
// nothing, as ever, unless the 見え方 window is open; a view turned or moved follows the mouse
// by itself.
#include <QObject>
#include <QPointF>

#include <functional>
#include <memory>

class Session;
class ViewGesture;
namespace rt { class SurfaceWidget; }

class ViewMouse : public QObject {
    Q_OBJECT
public:
    // panelOpen tells whether the 見え方 window is open; changed is called after each change.
    ViewMouse(rt::SurfaceWidget& area, Session& session, std::function<bool()> panelOpen, std::function<void()> changed);
    ~ViewMouse() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Follows() const;
    QPointF Logical(const QPointF& widgetPoint) const;
    void End();

    rt::SurfaceWidget& area_;
    Session& session_;
    std::function<bool()> panelOpen_;
    std::function<void()> changed_;
    std::unique_ptr<ViewGesture> gesture_;
    QPointF last_;
    bool moving_ = false;
};
