#include "platform/Yield.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>

#include <array>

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

// The classic pointer numbers 1..15 (0 is the default: no override).
constexpr std::array<Qt::CursorShape, 16> kPointerShapes{
    Qt::ArrowCursor,     // 0 default
    Qt::ArrowCursor,     // 1 arrow
    Qt::CrossCursor,     // 2 cross
    Qt::IBeamCursor,     // 3 I-beam
    Qt::ArrowCursor,     // 4 icon
    Qt::SizeAllCursor,   // 5 size
    Qt::SizeBDiagCursor, // 6 size NE SW
    Qt::SizeVerCursor,   // 7 size N S
    Qt::SizeFDiagCursor, // 8 size NW SE
    Qt::SizeHorCursor,   // 9 size W E
    Qt::UpArrowCursor,   // 10 up arrow
    Qt::WaitCursor,      // 11 hourglass
    Qt::ForbiddenCursor, // 12 no drop
    Qt::BusyCursor,      // 13 arrow and hourglass
    Qt::WhatsThisCursor, // 14 arrow and question mark
    Qt::SizeAllCursor,   // 15 size all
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
    const bool known = pointer > 0 && pointer < static_cast<int>(kPointerShapes.size());
    if (!known) {
        if (cursorOverridden) {
            QGuiApplication::restoreOverrideCursor();
            cursorOverridden = false;
        }
        return;
    }
    const QCursor cursor(kPointerShapes[static_cast<size_t>(pointer)]);
    if (cursorOverridden) {
        QGuiApplication::changeOverrideCursor(cursor);
    } else {
        QGuiApplication::setOverrideCursor(cursor);
        cursorOverridden = true;
    }
}

int CurrentMousePointer()
{
    return mousePointer;
}

} // namespace rt
