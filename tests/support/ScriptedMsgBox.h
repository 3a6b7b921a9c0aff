// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Answers message boxes from a script and records every box shown.
// A box that the script did not expect fails the running test instead of blocking.
#include "platform/ui/MsgBox.h"
#include <QList>
#include <QString>

// The responder in force outside any ScriptedMsgBox: every box fails the test.
rt::MsgBoxResponder UnexpectedBoxFails();

class ScriptedMsgBox {
public:
    ScriptedMsgBox();
    ~ScriptedMsgBox();
    ScriptedMsgBox(const ScriptedMsgBox&) = delete;
    ScriptedMsgBox& operator=(const ScriptedMsgBox&) = delete;

    // The next box is answered with result (rt::IdOk, rt::IdYes, ...).
    ScriptedMsgBox& Answer(int result);
    // Every further box with only an OK button is answered OK, without a scripted answer.
    ScriptedMsgBox& AcceptOkBoxes(bool accept = true);

    const QList<rt::MsgBoxRequest>& shown() const { return shown_; }
    QStringList texts() const;
    int pending() const { return static_cast<int>(answers_.size()); }

private:
    int Respond(const rt::MsgBoxRequest& request);

    QList<int> answers_;
    QList<rt::MsgBoxRequest> shown_;
    bool acceptOk_ = false;
};
