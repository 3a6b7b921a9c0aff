// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/Yield.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>

#include <algorithm>

namespace rt {

namespace {

int yieldDepth = 0;
std::function<void()> yieldObserver;
int mousePointer = PointerDefault;
bool cursorOverridden = false;
bool pointerHeld = false;

struct DepthGuard {
    DepthGuard() { ++yieldDepth; }
    ~DepthGuard() { --yieldDepth; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;
};

} // namespace

void DoEvents()
{
    const DepthGuard depth;
    QCoreApplication::processEvents();
    if (yieldObserver) {
        // A copy, so an observer may replace or remove itself.
        const std::function<void()> observer = yieldObserver;
        observer();
    }
}

void DoEventsFor(int milliseconds)
{
    {
        const DepthGuard depth;
        QEventLoop loop;
        QTimer::singleShot(std::max(milliseconds, 0), &loop, &QEventLoop::quit);
        loop.exec();
    }
    DoEvents();
}

int YieldDepth()
{
    return yieldDepth;
}

void SetYieldObserver(std::function<void()> observer)
{
    yieldObserver = std::move(observer);
}

namespace {

void ShowMousePointer()
{
    if (pointerHeld || !qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    const bool busy = mousePointer == PointerBusy;
    if (busy && !cursorOverridden) {
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        cursorOverridden = true;
    } else if (!busy && cursorOverridden) {
        QGuiApplication::restoreOverrideCursor();
        cursorOverridden = false;
    }
}

} // namespace

void SetMousePointer(int pointer)
{
    mousePointer = pointer;
    ShowMousePointer();
}

void HoldMousePointer(bool held)
{
    pointerHeld = held;
    ShowMousePointer();
}

int CurrentMousePointer()
{
    return mousePointer;
}

} // namespace rt
