// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one way to show a message box, in the classic styles and results
// (core/runtime/MessageBoxStyle.h). Tests install a responder that answers from a script.
#include "core/runtime/MessageBoxStyle.h"

#include <QString>
#include <functional>

namespace rt {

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
