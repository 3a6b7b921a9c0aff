#include "platform/Yield.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>

namespace rt {

namespace {

int yieldDepth = 0;
std::function<void()> yieldObserver;
int mousePointer = PointerDefault;
bool cursorOverridden = false;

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

int YieldDepth()
{
    return yieldDepth;
}

void SetYieldObserver(std::function<void()> observer)
{
    yieldObserver = std::move(observer);
}

void SetMousePointer(int pointer)
{
    mousePointer = pointer;
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    const bool busy = pointer == PointerBusy;
    if (busy && !cursorOverridden) {
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        cursorOverridden = true;
    } else if (!busy && cursorOverridden) {
        QGuiApplication::restoreOverrideCursor();
        cursorOverridden = false;
    }
}

int CurrentMousePointer()
{
    return mousePointer;
}

} // namespace rt
