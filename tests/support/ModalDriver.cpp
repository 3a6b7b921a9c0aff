// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ModalDriver.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

void WhenModalShown(std::function<void(QWidget* modal)> action, int timeLimitMs)
{
    QPointer<QWidget> before = QApplication::activeModalWidget();
    auto* timer = new QTimer(qApp);
    auto elapsed = std::make_shared<QElapsedTimer>();
    elapsed->start();
    timer->setInterval(5);
    auto seen = std::make_shared<QElapsedTimer>();
    QObject::connect(timer, &QTimer::timeout, qApp, [=]() mutable {
        QWidget* modal = QApplication::activeModalWidget();
        // Until the dialog is the active window, a box given the focus gets no focus-in event;
        // a busy machine can take a while to get there, so wait for it (for a second at most).
        if (modal && modal != before.data() && modal->isVisible() && !modal->isActiveWindow()) {
            if (!seen->isValid()) {
                seen->start();
                modal->activateWindow();
            }
            if (seen->elapsed() < 1000)
                return;
        }
        if (modal && modal != before.data() && modal->isVisible()) {
            timer->stop();
            timer->deleteLater();
            action(modal);
            // Watchdog: a dialog that the action left open would block the test.
            QPointer<QWidget> guard = modal;
            auto* watchdog = new QTimer(qApp);
            watchdog->setSingleShot(true);
            QObject::connect(watchdog, &QTimer::timeout, qApp, [guard, watchdog]() {
                watchdog->deleteLater();
                if (guard && guard->isVisible() && QApplication::activeModalWidget() == guard) {
                    ADD_FAILURE() << "a modal dialog was left open";
                    if (auto* dialog = qobject_cast<QDialog*>(guard.data()))
                        dialog->reject();
                    else
                        guard->close();
                }
            });
            watchdog->start(timeLimitMs);
            return;
        }
        if (elapsed->elapsed() > timeLimitMs) {
            timer->stop();
            timer->deleteLater();
            ADD_FAILURE() << "no modal dialog was shown";
        }
    });
    timer->start();
}

bool WaitFor(const std::function<bool()>& condition, int timeLimitMs)
{
    QElapsedTimer t;
    t.start();
    while (!condition() && t.elapsed() < timeLimitMs)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    return condition();
}
