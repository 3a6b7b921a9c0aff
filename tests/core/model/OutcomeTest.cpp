// SPDX-License-Identifier: GPL-3.0-or-later
// What the model and the file layer report, as the boxes every front end shows.
#include "core/model/Messages.h"
#include "core/model/Outcome.h"
#include "core/model/ProgramState.h"
#include "core/runtime/MessageBoxStyle.h"
#include "core/runtime/RuntimeError.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// Checks how an outcome of the model or the file layer becomes words, a box and a flag. An outcome
// goes through MessageText for its text, BoxOf for the box, if there is one, and FlagOf for the
// classic true or false. For file errors the task decides the wording first, then the reason, and
// the error number fills in where no reason is known. The cases are tables, so a new outcome or
// reason needs a row here.
struct BoxCase {
    const char* name;
    Outcome outcome;
    std::u16string text;
    int style;
    std::u16string title; // empty: the program's title
};

// The table below is built from this string when the program starts, in the order of definition,
// so the path has to stay above it.
const std::u16string kPath = u"/home/生徒/図形.usd";

// The same error number reads differently by task: permission denied gives a bare code 70 when
// probing, but a sentence about access when a file cannot be read. A given reason goes before the
// number, as the folder row shows. The blank before 61 in the write error is part of the text.
const BoxCase kBoxes[] = {
    {"Refused", Outcome::Refused(std::u16string(msg::kZeroAngle)), u"回転角が０です。", rt::MbOkOnly, {}},
    {"Overflow", Outcome::Overflow(), u"オーバーフローしました。", rt::MbExclamation, {}},
    {"PathNotFound", Outcome::FileError(FileTask::Probe, rt::ErrPathNotFound, kPath),
     kPath + u"　パスが見つかりません", rt::MbExclamation, u"確認"},
    {"DiskNotReady", Outcome::FileError(FileTask::Probe, rt::ErrDiskNotReady, kPath),
     u"ディスクを入れてから［ＯＫ］ボタンを押してください", rt::MbOkCancel | rt::MbExclamation, u"指示"},
    {"BadDrive", Outcome::FileError(FileTask::Probe, rt::ErrDeviceUnavailable, kPath),
     kPath + u"　ドライブ名が不正です", rt::MbOkOnly, {}},
    {"BadFileName", Outcome::FileError(FileTask::Probe, rt::ErrBadFileName, kPath),
     kPath + u"　ファイル名が無効です。", rt::MbOkOnly, {}},
    {"OtherProbeError", Outcome::FileError(FileTask::Probe, rt::ErrPermissionDenied, kPath),
     u"CODE: 70　エラーが発生しました", rt::MbOkOnly, {}},
    {"Missing", Outcome::FileError(FileTask::Find, rt::ErrFileNotFound, kPath),
     u"ファイル" + kPath + u"がありません", rt::MbOkOnly, {}},
    {"Structure", Outcome::FileError(FileTask::Read, rt::ErrInputPastEnd, kPath),
     kPath + u"のデータ構造が異常です。", rt::MbCritical, u"確認"},
    {"Write", Outcome::FileError(FileTask::Write, rt::ErrDiskFull, kPath),
     u" 61書き込みエラーです", rt::MbOkOnly, {}},
    {"UnreadableFolder", Outcome::FileError(FileTask::Unreadable, rt::ErrPermissionDenied, kPath, FileReason::Folder),
     u"「" + kPath + u"」を読み込めません。\r\nファイルではなくフォルダです。", rt::MbExclamation, u"確認"},
    {"UnreadableByNumber", Outcome::FileError(FileTask::Unreadable, rt::ErrPermissionDenied, kPath),
     u"「" + kPath + u"」を読み込めません。\r\nアクセスが許可されていません。", rt::MbExclamation, u"確認"},
};

TEST(OutcomeBox, EveryOutcomeHasItsTextStyleAndTitle)
{
    for (const BoxCase& c : kBoxes) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MessageText(c.outcome), c.text);
        const std::optional<MessageBox> box = BoxOf(c.outcome);
        // The box is read through the optional right after this, so the test has to stop here if
        // there is none.
        ASSERT_TRUE(box.has_value());
        EXPECT_EQ(box->text, c.text);
        EXPECT_EQ(box->style, c.style);
        EXPECT_EQ(box->title, c.title.empty() ? std::u16string(u"フィグラン") : c.title);
        // Every outcome in the table counts as a failure for callers that look at the flag alone,
        // a refusal included.
        EXPECT_EQ(FlagOf(c.outcome), kFalse);
    }
}

// No box does not mean success: both outcomes are silent, but a probe that found nothing still
// gives a false flag. Callers have to ask the flag, not the box.
TEST(OutcomeBox, DoneAndAProbeThatFoundNoFileShowNothing)
{
    const Outcome silent[] = {Outcome::Done(), Outcome::FileError(FileTask::Probe, rt::ErrFileNotFound, kPath)};
    for (const Outcome& outcome : silent) {
        EXPECT_EQ(MessageText(outcome), u"");
        EXPECT_FALSE(BoxOf(outcome).has_value());
    }
    EXPECT_EQ(FlagOf(Outcome::Done()), kTrue);
    EXPECT_EQ(FlagOf(silent[1]), kFalse);
}

// Every reason in words; where none is given, what the classic number says, else the number.
TEST(FileReasons, EachReasonHasItsWordsAndTheClassicNumbersTheirs)
{
    // One number can stand for several reasons. Permission denied comes with Denied, Folder,
    // NotPlainFile and ReadOnlyDisk, each with its own words; with Unknown it falls back to those
    // of Denied.
    const struct {
        FileReason reason;
        int number;
        std::u16string_view text;
        bool unreadable; // a file that is there but cannot be read
    } cases[] = {
        {FileReason::Missing, rt::ErrFileNotFound, msg::kReasonMissing, false},
        {FileReason::NoFolder, rt::ErrPathNotFound, msg::kReasonNoFolder, false},
        {FileReason::NotAFolder, rt::ErrPathNotFound, msg::kReasonNotAFolder, false},
        {FileReason::BadName, rt::ErrBadFileName, msg::kReasonBadName, false},
        {FileReason::Denied, rt::ErrPermissionDenied, msg::kReasonDenied, true},
        {FileReason::Folder, rt::ErrPermissionDenied, msg::kReasonFolder, true},
        {FileReason::NotPlainFile, rt::ErrPermissionDenied, msg::kReasonNotPlainFile, true},
        {FileReason::ReadOnlyDisk, rt::ErrPermissionDenied, msg::kReasonReadOnlyDisk, true},
        {FileReason::DiskFull, rt::ErrDiskFull, msg::kReasonDiskFull, true},
        {FileReason::SizeLimit, rt::ErrDiskFull, msg::kReasonSizeLimit, true},
        {FileReason::LineTooLong, rt::ErrDeviceIo, msg::kReasonLineTooLong, true},
        {FileReason::DeviceError, rt::ErrDeviceIo, msg::kReasonDeviceError, true},
        // No reason given: the number's.
        {FileReason::Unknown, rt::ErrFileNotFound, msg::kReasonMissing, false},
        {FileReason::Unknown, rt::ErrPathNotFound, msg::kReasonNoFolder, false},
        {FileReason::Unknown, rt::ErrPermissionDenied, msg::kReasonDenied, true},
        {FileReason::Unknown, rt::ErrDiskFull, msg::kReasonDiskFull, true},
        {FileReason::Unknown, rt::ErrDeviceIo, msg::kReasonDeviceError, true},
        // Numbers that say no more than the classic boxes: a drive, the end of the input.
        {FileReason::Unknown, rt::ErrDiskNotReady, u"（エラー番号 71）", false},
        {FileReason::Unknown, rt::ErrDeviceUnavailable, u"（エラー番号 68）", false},
        {FileReason::Unknown, rt::ErrInputPastEnd, u"（エラー番号 62）", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        SCOPED_TRACE(static_cast<int>(c.reason));
        EXPECT_EQ(ReasonText(c.reason, c.number), c.text);
        // A file or folder that is not there, or a bad name, does not count as unreadable, and
        // neither do the three numbers without words of their own. The answer for Unknown comes
        // from the number alone.
        EXPECT_EQ(MeansUnreadable(c.reason, c.number), c.unreadable);
    }
}

TEST(OutcomeBox, TheProgramsOwnBoxTakesTheProgramTitleWhereItHasNone)
{
    // Without a third argument the box takes the program's title. The style is a sum of flags,
    // here the buttons and the icon, and must come back unchanged.
    const MessageBox untitled = Box(u"クリアしてもいいですか。", rt::MbYesNo | rt::MbQuestion);
    EXPECT_EQ(untitled.text, u"クリアしてもいいですか。");
    EXPECT_EQ(untitled.style, rt::MbYesNo | rt::MbQuestion);
    EXPECT_EQ(untitled.title, u"フィグラン");
    // A title that is passed in is kept.
    EXPECT_EQ(Box(u"x", rt::MbOkOnly, msg::kTitleConfirm).title, u"確認");
}

} // namespace
