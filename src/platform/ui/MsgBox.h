// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one way to show a message box. Tests install a responder that answers from a script.
#include <QString>
#include <functional>

namespace rt {

// Styles (buttons + icon) and results, with the classic numbers.
enum MsgStyle : int {
    MbOkOnly = 0,
    MbOkCancel = 1,
    MbAbortRetryIgnore = 2,
    MbYesNoCancel = 3,
    MbYesNo = 4,
    MbRetryCancel = 5,
    MbCritical = 16,
    MbQuestion = 32,
    MbExclamation = 48,
    MbInformation = 64,
};
enum MsgResult : int { IdOk = 1, IdCancel = 2, IdAbort = 3, IdRetry = 4, IdIgnore = 5, IdYes = 6, IdNo = 7 };

// The program's title, used when a box is given no title.
QString ProgramTitle();

// Shows a modal box and returns the result number of the pressed button.
int MsgBox(const QString& text, int style = MbOkOnly, const QString& title = QString());

struct MsgBoxRequest {
    QString text;
    int style = 0;
    QString title; // already resolved: never empty
};
using MsgBoxResponder = std::function<int(const MsgBoxRequest&)>;

// Replaces the real boxes (for tests); an empty responder restores them.
void SetMsgBoxResponder(MsgBoxResponder responder);

} // namespace rt
