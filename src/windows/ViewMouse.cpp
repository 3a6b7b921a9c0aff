// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/ViewMouse.h"

#include "core/actions/Session.h"
#include "core/actions/ViewCommands.h"
#include "platform/ui/SurfaceWidget.h"
#include "windows/RunDriver.h"

#include <QMouseEvent>
#include <QWheelEvent>
#include <cmath>

namespace {

// The scale per notch of the wheel (120 units).
constexpr double kWheelStep = 1.25;

} // namespace

ViewMouse::ViewMouse(rt::SurfaceWidget& area, Session& session, std::function<bool()> panelOpen,
                     std::function<void()> changed)
    : QObject(&area), area_(area), session_(session), panelOpen_(std::move(panelOpen)), changed_(std::move(changed))
{
    area_.installEventFilter(this);
}

ViewMouse::~ViewMouse() = default;

bool ViewMouse::Follows() const
{
    return FollowsGestures(session_.program().state.view) || (panelOpen_ && panelOpen_());
}

QPointF ViewMouse::Logical(const QPointF& widgetPoint) const
{
    const double zoom = area_.zoom() > 0 ? area_.zoom() : 1.0;
    return widgetPoint / zoom;
}

void ViewMouse::End()
{
    if (!gesture_)
        return;
    std::unique_ptr<ViewGesture> gesture = std::move(gesture_);
    Drive(gesture->End());
    if (changed_)
        changed_();
}

bool ViewMouse::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &area_)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (gesture_ || (mouse->button() != Qt::LeftButton && mouse->button() != Qt::MiddleButton) || !Follows())
            break;
        auto gesture = std::make_unique<ViewGesture>(session_);
        if (!gesture->active())
            break;
        gesture_ = std::move(gesture);
        moving_ = mouse->button() == Qt::MiddleButton || (mouse->modifiers() & Qt::ShiftModifier);
        last_ = Logical(mouse->position());
        return true;
    }
    case QEvent::MouseMove: {
        if (!gesture_)
            break;
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QPointF at = Logical(mouse->position());
        const QPointF by = at - last_;
        last_ = at;
        if (moving_)
            gesture_->Move(static_cast<float>(by.x()), static_cast<float>(by.y()));
        else
            gesture_->Drag(static_cast<float>(by.x()), static_cast<float>(by.y()));
        if (changed_)
            changed_();
        return true;
    }
    case QEvent::MouseButtonRelease:
        if (!gesture_)
            break;
        End();
        return true;
    case QEvent::Wheel: {
        auto* wheel = static_cast<QWheelEvent*>(event);
        if (gesture_ || !Follows())
            break;
        const int units = wheel->angleDelta().y();
        if (units == 0)
            break;
        const QPointF at = Logical(wheel->position());
        if (ScaleViewAbout(session_, std::pow(kWheelStep, units / 120.0), static_cast<float>(at.x()),
                           static_cast<float>(at.y())) &&
            changed_)
            changed_();
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
