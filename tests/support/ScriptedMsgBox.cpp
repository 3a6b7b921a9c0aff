// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ScriptedMsgBox.h"

#include <gtest/gtest.h>

ScriptedMsgBox::ScriptedMsgBox()
{
    rt::SetMsgBoxResponder([this](const rt::MsgBoxRequest& r) { return Respond(r); });
}

ScriptedMsgBox::~ScriptedMsgBox()
{
    rt::SetMsgBoxResponder(UnexpectedBoxFails());
}

ScriptedMsgBox& ScriptedMsgBox::Answer(int result)
{
    answers_.append(result);
    return *this;
}

ScriptedMsgBox& ScriptedMsgBox::AcceptOkBoxes(bool accept)
{
    acceptOk_ = accept;
    return *this;
}

QStringList ScriptedMsgBox::texts() const
{
    QStringList result;
    for (const rt::MsgBoxRequest& r : shown_)
        result.append(r.text);
    return result;
}

int ScriptedMsgBox::Respond(const rt::MsgBoxRequest& request)
{
    shown_.append(request);
    if (!answers_.isEmpty())
        return answers_.takeFirst();
    if (acceptOk_ && (request.style & 0x7) == rt::MbOkOnly)
        return rt::IdOk;
    ADD_FAILURE() << "unexpected message box: " << request.text.toStdString() << " (style "
                  << request.style << ", title " << request.title.toStdString() << ")";
    return (request.style & 0x7) == rt::MbOkOnly ? rt::IdOk : rt::IdCancel;
}

rt::MsgBoxResponder UnexpectedBoxFails()
{
    return [](const rt::MsgBoxRequest& request) {
        ADD_FAILURE() << "message box with no script: " << request.text.toStdString();
        return (request.style & 0x7) == rt::MbOkOnly ? rt::IdOk : rt::IdCancel;
    };
}
