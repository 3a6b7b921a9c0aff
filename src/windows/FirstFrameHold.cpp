// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/FirstFrameHold.h"

#include "platform/ui/Yield.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

// Blocks a window's painting and holds the mouse pointer from construction until Release. The
// destructor calls Release, and so does an application-wide event filter when another top-level
// window is shown.
FirstFrameHold::FirstFrameHold(QWidget& window) : window_(window)
{
    window_.setUpdatesEnabled(false);
    rt::HoldMousePointer(true);
    QCoreApplication::instance()->installEventFilter(this);
}

FirstFrameHold::~FirstFrameHold()
{
    Release();
}

void FirstFrameHold::Release()
{
    // Makes a second call do nothing, since both the filter and the destructor may come here.
    if (!held_)
        return;
    held_ = false;
    QCoreApplication::instance()->removeEventFilter(this);
    rt::HoldMousePointer(false);
    window_.setUpdatesEnabled(true);
}

bool FirstFrameHold::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && watched != &window_ && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow())
        Release();
    return false;
}
