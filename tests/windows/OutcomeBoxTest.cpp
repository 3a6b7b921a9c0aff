// SPDX-License-Identifier: GPL-3.0-or-later
// What the model and the file layer report, as the boxes the user sees.
#include "model/Messages.h"
#include "platform/ui/MsgBox.h"
#include "core/runtime/RuntimeError.h"
#include "support/ScriptedMsgBox.h"
#include "windows/OutcomeBox.h"

#include <gtest/gtest.h>

namespace {

// Checks how an Outcome becomes a message box: a table pairs outcomes with the text, style and
// title expected, and a scripted box stands in for the user and records what was shown. Tell()
// shows the box and returns whether the outcome was a success, Ask() returns the button pressed,
// and WithOverflowGuard() turns a thrown overflow into the same kind of message. Answers have to
// be queued before the call that shows the box.
struct BoxCase {
    const char* name;
    Outcome outcome;
    QString text;
    int style;
    QString title; // empty: the program's title
};

// Must stay above kBoxes: objects in one source file are initialised in order, and the table
// copies this path into its texts.
const QString kPath = QStringLiteral("/home/生徒/図形.usd");

// For a file error the task counts as well as the code. Probe has its own texts for some codes and
// otherwise gives the number, as in 70 for ErrPermissionDenied.
const BoxCase kBoxes[] = {
    {"Refused", Outcome::Refused(msg::kZeroAngle), QStringLiteral("回転角が０です。"), rt::MbOkOnly, {}},
    {"Overflow", Outcome::Overflow(), QStringLiteral("オーバーフローしました。"), rt::MbExclamation, {}},
    {"PathNotFound", Outcome::FileError(FileTask::Probe, rt::ErrPathNotFound, kPath),
     kPath + QStringLiteral("　パスが見つかりません"), rt::MbExclamation, QStringLiteral("確認")},
    {"DiskNotReady", Outcome::FileError(FileTask::Probe, rt::ErrDiskNotReady, kPath),
     QStringLiteral("ディスクを入れてから［ＯＫ］ボタンを押してください"), rt::MbOkCancel | rt::MbExclamation,
     QStringLiteral("指示")},
    {"BadDrive", Outcome::FileError(FileTask::Probe, rt::ErrDeviceUnavailable, kPath),
     kPath + QStringLiteral("　ドライブ名が不正です"), rt::MbOkOnly, {}},
    {"BadFileName", Outcome::FileError(FileTask::Probe, rt::ErrBadFileName, kPath),
     kPath + QStringLiteral("　ファイル名が無効です。"), rt::MbOkOnly, {}},
    {"OtherProbeError", Outcome::FileError(FileTask::Probe, rt::ErrPermissionDenied, kPath),
     QStringLiteral("CODE: 70　エラーが発生しました"), rt::MbOkOnly, {}},
    {"Missing", Outcome::FileError(FileTask::Find, rt::ErrFileNotFound, kPath),
     QStringLiteral("ファイル") + kPath + QStringLiteral("がありません"), rt::MbOkOnly, {}},
    {"Structure", Outcome::FileError(FileTask::Read, rt::ErrInputPastEnd, kPath),
     kPath + QStringLiteral("のデータ構造が異常です。"), rt::MbCritical, QStringLiteral("確認")},
    {"Write", Outcome::FileError(FileTask::Write, rt::ErrDiskFull, kPath),
     QStringLiteral(" 61書き込みエラーです"), rt::MbOkOnly, {}},
};

TEST(OutcomeBox, EveryOutcomeHasItsTextStyleAndTitle)
{
    for (const BoxCase& c : kBoxes) {
        SCOPED_TRACE(c.name);
        // New for each case, so the count of one box below is not carried over from the case
        // before.
        ScriptedMsgBox boxes;
        boxes.AcceptOkBoxes().Answer(rt::IdOk);
        // Pressing OK does not turn a failure into a success.
        EXPECT_FALSE(Tell(c.outcome));
        ASSERT_EQ(boxes.shown().size(), 1);
        EXPECT_EQ(boxes.shown()[0].text, c.text);
        EXPECT_EQ(boxes.shown()[0].style, c.style);
        EXPECT_EQ(boxes.shown()[0].title, c.title.isEmpty() ? rt::ProgramTitle() : c.title);
    }
}

TEST(OutcomeBox, DoneAndAProbeThatFoundNoFileShowNothing)
{
    ScriptedMsgBox boxes;
    EXPECT_TRUE(Tell(Outcome::Done()));
    // Still false, but silent; the same code under FileTask::Find brings up the missing-file box.
    EXPECT_FALSE(Tell(Outcome::FileError(FileTask::Probe, rt::ErrFileNotFound, kPath)));
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST(OutcomeBox, AskReturnsThePressedButton)
{
    ScriptedMsgBox boxes;
    boxes.Answer(rt::IdCancel);
    EXPECT_EQ(Ask(Outcome::FileError(FileTask::Probe, rt::ErrDiskNotReady, kPath)), rt::IdCancel);
}

TEST(OutcomeBox, OverflowGuardTellsTheOverflowAndLetsOtherErrorsPass)
{
    ScriptedMsgBox boxes;
    boxes.Answer(rt::IdOk);
    EXPECT_FALSE(WithOverflowGuard([] { throw rt::RuntimeError(rt::ErrOverflow); }));
    EXPECT_EQ(boxes.texts(), QStringList{msg::kOverflow});
    // Other runtime errors go on to the caller.
    EXPECT_THROW(WithOverflowGuard([] { throw rt::RuntimeError(rt::ErrDiskFull); }), rt::RuntimeError);
    EXPECT_TRUE(WithOverflowGuard([] {}));
}

} // namespace
