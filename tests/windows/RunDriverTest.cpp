// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's driver of the core's runs: every box a run tells or asks is the one message box
// with the text, style and title of its outcome, a question gets the button pressed, and a
// run-time error the run does not catch passes through.
#include "core/actions/FigureRuns.h"
#include "core/actions/FileRuns.h"
#include "core/model/Messages.h"
#include "core/runtime/ByteSource.h"
#include "core/runtime/RuntimeError.h"
#include "platform/ui/MsgBox.h"
#include "support/ScriptedMsgBox.h"
#include "windows/RunDriver.h"

#include "platform/core/QtText.h"
#include <gtest/gtest.h>

namespace {

// Drives runs against a scripted message box and checks what was shown and what came back to the
// run. Each row of the table pairs an outcome with its expected text, style and title, and the
// first test tells them one by one. The other tests cover outcomes that stay silent, a question
// whose answer returns to the run, and an error that leaves Drive as an exception. The script must
// exist before Drive is called, since the boxes are answered from it.
struct BoxCase {
    const char* name;
    Outcome outcome;
    QString text;
    int style;
    QString title; // empty: the program's title
};

// The Japanese path has to survive the way to UTF-16 and back into the box's text.
const QString kPath = QStringLiteral("/home/生徒/図形.usd");

// The text depends on the task as well as on the error number: a missing file is told under Find
// but stays silent under Probe. Where a number appears in a text, as in 70 or 61, it is the
// error's own.
const BoxCase kBoxes[] = {
    {"Refused", Outcome::Refused(std::u16string(msg::kZeroAngle)), QStringLiteral("回転角が０です。"), rt::MbOkOnly, {}},
    {"Overflow", Outcome::Overflow(), QStringLiteral("オーバーフローしました。"), rt::MbExclamation, {}},
    {"PathNotFound", Outcome::FileError(FileTask::Probe, rt::ErrPathNotFound, ToUtf16(kPath)),
     kPath + QStringLiteral("　パスが見つかりません"), rt::MbExclamation, QStringLiteral("確認")},
    {"DiskNotReady", Outcome::FileError(FileTask::Probe, rt::ErrDiskNotReady, ToUtf16(kPath)),
     QStringLiteral("ディスクを入れてから［ＯＫ］ボタンを押してください"), rt::MbOkCancel | rt::MbExclamation,
     QStringLiteral("指示")},
    {"BadDrive", Outcome::FileError(FileTask::Probe, rt::ErrDeviceUnavailable, ToUtf16(kPath)),
     kPath + QStringLiteral("　ドライブ名が不正です"), rt::MbOkOnly, {}},
    {"BadFileName", Outcome::FileError(FileTask::Probe, rt::ErrBadFileName, ToUtf16(kPath)),
     kPath + QStringLiteral("　ファイル名が無効です。"), rt::MbOkOnly, {}},
    {"OtherProbeError", Outcome::FileError(FileTask::Probe, rt::ErrPermissionDenied, ToUtf16(kPath)),
     QStringLiteral("CODE: 70　エラーが発生しました"), rt::MbOkOnly, {}},
    {"Missing", Outcome::FileError(FileTask::Find, rt::ErrFileNotFound, ToUtf16(kPath)),
     QStringLiteral("ファイル") + kPath + QStringLiteral("がありません"), rt::MbOkOnly, {}},
    {"Structure", Outcome::FileError(FileTask::Read, rt::ErrInputPastEnd, ToUtf16(kPath)),
     kPath + QStringLiteral("のデータ構造が異常です。"), rt::MbCritical, QStringLiteral("確認")},
    {"Write", Outcome::FileError(FileTask::Write, rt::ErrDiskFull, ToUtf16(kPath)),
     QStringLiteral(" 61書き込みエラーです"), rt::MbOkOnly, {}},
};

TEST(RunDriver, EveryOutcomeHasItsTextStyleAndTitle)
{
    for (const BoxCase& c : kBoxes) {
        SCOPED_TRACE(c.name);
        ScriptedMsgBox boxes;
        // The DiskNotReady row asks with OK and Cancel, so the script holds an answer for it
        // besides accepting the boxes that have only OK.
        boxes.AcceptOkBoxes().Answer(rt::IdOk);
        Drive(TellOutcome(c.outcome));
        // An ASSERT, because the lines below index the first box and must not run on an empty
        // list.
        ASSERT_EQ(boxes.shown().size(), 1);
        EXPECT_EQ(boxes.shown()[0].text, c.text);
        EXPECT_EQ(boxes.shown()[0].style, c.style);
        EXPECT_EQ(boxes.shown()[0].title, c.title.isEmpty() ? rt::ProgramTitle() : c.title);
    }
}

TEST(RunDriver, DoneAndAProbeThatFoundNoFileShowNothing)
{
    ScriptedMsgBox boxes;
    Drive(TellOutcome(Outcome::Done()));
    Drive(TellOutcome(Outcome::FileError(FileTask::Probe, rt::ErrFileNotFound, ToUtf16(kPath))));
    EXPECT_TRUE(boxes.shown().isEmpty());
}

// The disk prompt of a probe: the pressed button goes back to the run, which then gives up.
TEST(RunDriver, AskReturnsThePressedButton)
{
    // The opening step is replaced by one that throws, which brings up the disk prompt without a
    // real drive. The destructor takes the replacement out again even when an ASSERT leaves the
    // test early, so later tests do not meet it.
    struct DriveNotReady {
        DriveNotReady()
        {
            SetFileSteps({[](const QString&) -> std::unique_ptr<rt::ByteSource> { throw rt::RuntimeError(rt::ErrDiskNotReady); },
                          [](std::unique_ptr<rt::ByteSource>& file) { file.reset(); }});
        }
        ~DriveNotReady() { SetFileSteps({}); }
    } notReady;
    ProbeResult result;
    ScriptedMsgBox boxes;
    boxes.Answer(rt::IdCancel);
    Drive(ProbeFile(ToUtf16(kPath), result));
    // Exactly one box: after Cancel the run does not try the file again, which would have asked a
    // second time.
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown()[0].style, rt::MbOkCancel | rt::MbExclamation);
    EXPECT_EQ(result.code, -1) << "cancelled: not tried again";
    EXPECT_EQ(result.errorNumber, rt::ErrDiskNotReady);
}

// A run that meets a run-time error it does not handle.
class FailingRun : public Run {
public:
    explicit FailingRun(int number) : number_(number) {}

protected:
    // Throws before giving out any step, so Drive has nothing to show and the error reaches it
    // directly from the run.
    std::optional<Step> Advance() override { throw rt::RuntimeError(number_); }

private:
    int number_;
};

TEST(RunDriver, TheOverflowIsToldAndAnErrorNoRunCatchesPassesThrough)
{
    ScriptedMsgBox boxes;
    boxes.Answer(rt::IdOk);
    Drive(TellOutcome(Outcome::Overflow()));
    EXPECT_EQ(boxes.texts(), QStringList{ToQString(msg::kOverflow)});
    EXPECT_THROW(Drive(std::make_unique<FailingRun>(rt::ErrDiskFull)), rt::RuntimeError);
    // A null run is accepted: the call returns without throwing.
    Drive(nullptr);
}

} // namespace
