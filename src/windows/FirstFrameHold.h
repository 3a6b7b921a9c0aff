// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Holds back a window's painting and the mouse pointer while it makes its first frame: the
// first frame shows the finished picture, and what is drawn and cleared again before it (at
// start-up the prompt, the please-wait line and the busy pointer) is never shown, so never
// drawn. Events keep running meanwhile. A window that opens during the hold (a message box)
// ends it at once, so that a box never stands over an unpainted window.
#include <QObject>

class QWidget;

class FirstFrameHold : public QObject {
public:
    // Call before the window is first shown.
    explicit FirstFrameHold(QWidget& window);
    ~FirstFrameHold() override;

    // Paints the window and shows the pointer as they are now; the destructor does it too.
    void Release();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    bool held_ = true;
};
