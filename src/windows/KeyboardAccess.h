// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keyboard on a projector: a focus ring 3 pixels wide at 100 % (times the window's zoom),
// drawn around the focused control once the keyboard moves the focus (Tab, the arrows, a
// mnemonic) and until the mouse is pressed, so that a lesson taught with the mouse looks as it
// always did; and, when a dialog or message box closes and no window of the program is active
// (a bare X server, with no window manager to hand the focus back), the main window is made
// active again, so that its keys go on working.
#include <QObject>
#include <QPointer>

class QWidget;
class FocusRingWidget;

class KeyboardAccess : public QObject {
    Q_OBJECT
public:
    explicit KeyboardAccess(QWidget& main);
    ~KeyboardAccess() override;

    // The ring's width at a window's zoom, in its pixels: 3 at 100 %.
    static int RingWidth(double factor);
    // The ring as it shows now (nullptr when none shows): for tests.
    const QWidget* ring() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ScheduleUpdate();
    void Update();

    QWidget& main_;
    bool keyboard_ = false;      // the keyboard moved the focus last, not the mouse
    bool scheduled_ = false;
    QPointer<FocusRingWidget> ring_;
};
