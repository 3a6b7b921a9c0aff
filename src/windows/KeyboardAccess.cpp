// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/KeyboardAccess.h"

#include "windows/Zoom.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cmath>

// The ring: a child of the focused control's window, over the control and as wide as the ring
// around it; it takes no mouse and no focus.
class FocusRingWidget : public QWidget {
public:
    explicit FocusRingWidget(QWidget& window) : QWidget(&window)
    {
        setObjectName(QStringLiteral("focusRing"));
        // The ring's widget covers the whole control, so mouse events have to pass through to it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        // Leaves the middle unpainted, so the control stays visible inside the ring.
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
    }

    int width_ = 3;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QPainterPath ring;
        // With the odd-even rule the area inside both rectangles stays empty. At width_ 3 a widget
        // of 106 by 36 gets a frame 3 pixels wide around a hole of 100 by 30.
        ring.setFillRule(Qt::OddEvenFill);
        ring.addRect(rect());
        ring.addRect(rect().adjusted(width_, width_, -width_, -width_));
        painter.fillPath(ring, palette().color(QPalette::Active, QPalette::Highlight));
    }
};

namespace {

// Judges by the key alone, not by whether the focus really moves: an arrow pressed inside a text
// box counts too, and so does any key pressed with Alt held.
bool MovesFocus(const QKeyEvent& key)
{
    switch (key.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
        return true;
    default:
        return (key.modifiers() & Qt::AltModifier) != 0; // a mnemonic
    }
}

} // namespace

KeyboardAccess::KeyboardAccess(QWidget& main) : QObject(&main), main_(main)
{
    // A filter on the application sees the events of all its windows, so no window has to
    // register.
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, &KeyboardAccess::ScheduleUpdate);
}

KeyboardAccess::~KeyboardAccess()
{
    qApp->removeEventFilter(this);
}

int KeyboardAccess::RingWidth(double factor)
{
    // Rounded, but never below 3: a factor of 0.5 gives 2 and is raised to 3, 1.5 gives 5 and 2
    // gives 6.
    return std::max(3, static_cast<int>(std::lround(3 * factor)));
}

const QWidget* KeyboardAccess::ring() const
{
    // ring_ is a QPointer and becomes null when the ring is deleted along with its window.
    return ring_ && ring_->isVisible() ? ring_.data() : nullptr;
}

// Only watches: it returns false for each event, so the receiver still gets it. Keys and focus
// reasons switch keyboard_ on, and a mouse press switches it off.
bool KeyboardAccess::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        if (MovesFocus(*static_cast<QKeyEvent*>(event)) && !keyboard_) {
            keyboard_ = true;
            ScheduleUpdate();
        }
        break;
    case QEvent::MouseButtonPress:
        if (keyboard_) {
            keyboard_ = false;
            ScheduleUpdate();
        }
        break;
    case QEvent::FocusIn: {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Other reasons, such as OtherFocusReason from a setFocus call in code, leave keyboard_ as
        // it was.
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason)
            keyboard_ = true;
        ScheduleUpdate();
        break;
    }
    case QEvent::Move:
    case QEvent::Resize:
        // The ring has a geometry of its own and has to follow the control.
        if (watched == QApplication::focusWidget())
            ScheduleUpdate();
        break;
    case QEvent::Hide:
        if (watched->isWidgetType()) {
            auto* window = static_cast<QWidget*>(watched);
            // The comparison with Qt::Dialog leaves out popups and tool tips, which are other
            // window types.
            if (window->isWindow() && window->windowType() == Qt::Dialog && window != &main_) {
                // The window it was opened over takes the keys again, as a window manager would
                // hand them back.
                QPointer<QWidget> next = window->parentWidget() ? window->parentWidget()->window() : &main_;
                // Runs once the hiding is over. next is a QPointer because that window may be gone
                // by then.
                QTimer::singleShot(0, this, [next] {
                    if (!next || !next->isVisible())
                        return;
                    // Another modal dialog that is still open keeps the keys; next is activated
                    // only when no modal window stands in its way.
                    QWidget* modal = QApplication::activeModalWidget();
                    if ((!modal || modal == next) && QApplication::activeWindow() != next)
                        next->activateWindow();
                });
            }
            if (watched == QApplication::focusWidget())
                ScheduleUpdate();
        }
        break;
    default:
        break;
    }
    return false;
}

// Joins the requests of one round of events into a single Update. The delay also matters for key
// presses, since the filter sees the key before the focus has moved.
void KeyboardAccess::ScheduleUpdate()
{
    if (scheduled_)
        return;
    scheduled_ = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before Update, so a request made while it runs is scheduled anew.
        scheduled_ = false;
        Update();
    });
}

void KeyboardAccess::Update()
{
    QWidget* focus = QApplication::focusWidget();
    // A focus on a top-level window itself counts as none, as there is no control to frame.
    if (!keyboard_ || !focus || focus->isWindow() || !focus->isVisible()) {
        if (ring_)
            ring_->hide();
        return;
    }
    QWidget* window = focus->window();
    // A child is drawn only inside its parent, so a focus in another window needs a new ring. The
    // delete sets ring_ to null, which leads to the creation below.
    if (ring_ && ring_->parentWidget() != window) {
        delete ring_.data();
    }
    if (!ring_)
        ring_ = new FocusRingWidget(*window);
    const int width = RingWidth(ZoomOf(*window));
    ring_->width_ = width;
    // Mapped to window coordinates and widened on all sides: a control at 10, 20 of 100 by 30
    // gets, at width 3, a ring at 7, 17 of 106 by 36.
    const QRect control(focus->mapTo(window, QPoint(0, 0)), focus->size());
    ring_->setGeometry(control.adjusted(-width, -width, width, width));
    // Controls created or raised since the last update would otherwise cover the ring.
    ring_->raise();
    ring_->show();
    // Setting width_ does not cause a repaint by itself.
    ring_->update();
}
