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

// The X display the toolkit tries to connect to: the value of the last -display (or --display)
// among its arguments, else the DISPLAY variable's value; an empty value counts as none, as it
// does for the X library. toolkitArguments are as CommandLine::toolkitArguments holds them: the
// program, then options each with its value (the toolkit takes no "-display=NAME").
struct TriedDisplay {
    QString name;              // empty: no display named at all
    bool fromArgument = false; // the name came from -display, not from DISPLAY
};
TriedDisplay DisplayTried(const QStringList& toolkitArguments, const QString& displayVariable);

class ScreenCheck {
public:
    // toolkitArguments: those the toolkit starts with, as for DisplayTried.
    explicit ScreenCheck(const QStringList& toolkitArguments);
    ~ScreenCheck();
    ScreenCheck(const ScreenCheck&) = delete;
    ScreenCheck& operator=(const ScreenCheck&) = delete;
};

// The words on the standard error, naming display.
QString NoScreenText(const TriedDisplay& display);

inline constexpr int kExitNoScreen = 1;
