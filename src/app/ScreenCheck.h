// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The toolkit's start without a screen to connect to (no DISPLAY, a display that does not
// answer): the toolkit ends the program with an abort and its own words ("Reinstalling the
// application may fix this problem"). While this object lives, that end says instead, in
// Japanese and English, that the program cannot connect to a screen, and exits with status 1;
// the toolkit's warnings about its platform are held back and shown only if the start succeeds.
#include <QString>
#include <QStringList>
#include <QtGlobal>

class ScreenCheck {
public:
    ScreenCheck();
    ~ScreenCheck();
    ScreenCheck(const ScreenCheck&) = delete;
    ScreenCheck& operator=(const ScreenCheck&) = delete;
};

// The words on the standard error.
QString NoScreenText();

inline constexpr int kExitNoScreen = 1;
