// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/model/Outcome.h"

#include "core/model/Messages.h"
#include "core/model/ProgramState.h"
#include "core/runtime/BasicNumbers.h"
#include "core/runtime/MessageBoxStyle.h"
#include "core/runtime/RuntimeError.h"

namespace {

// Turns an Outcome into what a front end shows or a classic caller tests: a message box, or a -1 /
// 0 flag. BoxOf runs two parallel lookups over the same outcome, MessageText for the words and
// LookOf for style and title; both decide by kind first and turn to the task only for a FileError.
// Where the words must say why a file failed, ReasonOf first settles the reason from the given
// value or the error number. No state is kept between calls, and an empty text is the signal for
// no box.
std::u16string ProbeText(int number, const std::u16string& path)
{
    switch (number) {
    case rt::ErrFileNotFound: return {};
    case rt::ErrPathNotFound: return path + std::u16string(msg::kPathNotFound);
    case rt::ErrDiskNotReady: return std::u16string(msg::kInsertDisk);
    case rt::ErrDeviceUnavailable: return path + std::u16string(msg::kBadDrive);
    case rt::ErrBadFileName: return path + std::u16string(msg::kBadFileName);
    default: return std::u16string(msg::kErrorCodePrefix) + rt::Str(number) + std::u16string(msg::kErrorOccurred);
    }
}

// The boxes of the probe's failures, by error number; any other number takes the general one.
struct ProbeLook {
    int number;
    int style;
    // Empty stands for the program's title, which Box fills in.
    std::u16string_view title;
};
// ErrFileNotFound has no row: its text is empty, so BoxOf stops before it asks for a look.
constexpr ProbeLook kProbeLooks[] = {
    {rt::ErrPathNotFound, rt::MbOkOnly | rt::MbExclamation, msg::kTitleConfirm},
    {rt::ErrDiskNotReady, rt::MbOkCancel | rt::MbExclamation, msg::kTitleInstruction},
    {rt::ErrDeviceUnavailable, rt::MbOkOnly, {}},
    {rt::ErrBadFileName, rt::MbOkOnly, {}},
};

// The reasons in words, and the reason each classic number implies where none was given.
struct ReasonWords {
    FileReason reason;
    std::u16string_view text;
};
// A reason without a row, such as Unknown, makes ReasonText fall back to the error number.
constexpr ReasonWords kReasonWords[] = {
    {FileReason::Missing, msg::kReasonMissing},
    {FileReason::NoFolder, msg::kReasonNoFolder},
    {FileReason::NotAFolder, msg::kReasonNotAFolder},
    {FileReason::Denied, msg::kReasonDenied},
    {FileReason::Folder, msg::kReasonFolder},
    {FileReason::NotPlainFile, msg::kReasonNotPlainFile},
    {FileReason::ReadOnlyDisk, msg::kReasonReadOnlyDisk},
    {FileReason::DiskFull, msg::kReasonDiskFull},
    {FileReason::SizeLimit, msg::kReasonSizeLimit},
    {FileReason::LineTooLong, msg::kReasonLineTooLong},
    {FileReason::BadName, msg::kReasonBadName},
    {FileReason::DeviceError, msg::kReasonDeviceError},
};
struct NumberReason {
    int number;
    FileReason reason;
};
// ReadOnlyDisk, LineTooLong and others have no number here, so they are told only when the caller
// gives them.
constexpr NumberReason kNumberReasons[] = {
    {rt::ErrFileNotFound, FileReason::Missing},    {rt::ErrPathNotFound, FileReason::NoFolder},
    {rt::ErrPermissionDenied, FileReason::Denied}, {rt::ErrDiskFull, FileReason::DiskFull},
    {rt::ErrBadFileName, FileReason::BadName},     {rt::ErrDeviceIo, FileReason::DeviceError},
};
// What the classic boxes already tell as a missing file, or a matter of the name: the file is
// not there to be read.
constexpr FileReason kNotThere[] = {FileReason::Unknown, FileReason::Missing, FileReason::NoFolder,
                                    FileReason::NotAFolder, FileReason::BadName};

struct Look {
    int style;
    std::u16string_view title;
};

Look LookOf(const Outcome& outcome)
{
    switch (outcome.kind) {
    case Outcome::Kind::Done:
    case Outcome::Kind::Refused: return {rt::MbOkOnly, {}};
    case Outcome::Kind::Overflow: return {rt::MbExclamation, {}};
    case Outcome::Kind::FileError: break;
    }
    // Only a FileError gets this far; for the other kinds the task means nothing and has not been
    // looked at.
    switch (outcome.task) {
    case FileTask::Probe:
        for (const ProbeLook& look : kProbeLooks) {
            if (look.number == outcome.errorNumber)
                return {look.style, look.title};
        }
        return {rt::MbOkOnly, {}};
    case FileTask::Read: return {rt::MbCritical, msg::kTitleConfirm};
    case FileTask::Unreadable:
    case FileTask::Unwritable: return {rt::MbExclamation, msg::kTitleConfirm};
    case FileTask::Find:
    case FileTask::Write: return {rt::MbOkOnly, {}};
    }
    // Every listed task has returned above; this serves only a value outside the enumeration.
    return {rt::MbOkOnly, {}};
}

} // namespace

std::u16string MessageText(const Outcome& outcome)
{
    switch (outcome.kind) {
    case Outcome::Kind::Done: return {};
    case Outcome::Kind::Refused: return outcome.text;
    case Outcome::Kind::Overflow: return std::u16string(msg::kOverflow);
    case Outcome::Kind::FileError: break;
    }
    switch (outcome.task) {
    case FileTask::Probe: return ProbeText(outcome.errorNumber, outcome.text);
    case FileTask::Find: return std::u16string(msg::kNoFilePrefix) + outcome.text + std::u16string(msg::kNoFileSuffix);
    case FileTask::Read: return outcome.text + std::u16string(msg::kBadStructure);
    // Tells the number and fixed words only; the path in outcome.text does not appear.
    case FileTask::Write: return rt::Str(outcome.errorNumber) + std::u16string(msg::kWriteError);
    case FileTask::Unreadable:
        return std::u16string(msg::kCannotReadPrefix) + outcome.text + std::u16string(msg::kCannotReadSuffix) +
               u"\r\n" + ReasonText(outcome.reason, outcome.errorNumber);
    case FileTask::Unwritable:
        return std::u16string(msg::kCannotWritePrefix) + outcome.text + std::u16string(msg::kCannotWriteSuffix) +
               u"\r\n" + ReasonText(outcome.reason, outcome.errorNumber);
    }
    return {};
}

// A given reason wins over the number, because it can be finer: ReadOnlyDisk with
// ErrPermissionDenied stays ReadOnlyDisk, while Unknown with the same number becomes Denied.
FileReason ReasonOf(FileReason given, int errorNumber)
{
    if (given != FileReason::Unknown)
        return given;
    for (const NumberReason& row : kNumberReasons) {
        if (row.number == errorNumber)
            return row.reason;
    }
    return FileReason::Unknown;
}

std::u16string ReasonText(FileReason reason, int errorNumber)
{
    const FileReason known = ReasonOf(reason, errorNumber);
    for (const ReasonWords& row : kReasonWords) {
        if (row.reason == known)
            return std::u16string(row.text);
    }
    return std::u16string(msg::kReasonNumberPrefix) + rt::Str(errorNumber) + std::u16string(msg::kReasonNumberSuffix);
}

// Works by exclusion: whatever is not listed in kNotThere counts as unreadable. Unknown is listed,
// so a number without a row in kNumberReasons gives false, and a new FileReason gives true until
// it is added there.
bool MeansUnreadable(FileReason given, int errorNumber)
{
    const FileReason reason = ReasonOf(given, errorNumber);
    for (const FileReason notThere : kNotThere) {
        if (reason == notThere)
            return false;
    }
    return true;
}

// The title is copied into the box, so the view passed in need only last for the call.
MessageBox Box(std::u16string text, int style, std::u16string_view title)
{
    return MessageBox{std::move(text), style, std::u16string(title.empty() ? msg::kProgramTitle : title)};
}

// The text is asked for first, as it alone decides whether there is a box; a Refused outcome with
// an empty reason therefore shows none either.
std::optional<MessageBox> BoxOf(const Outcome& outcome)
{
    std::u16string text = MessageText(outcome);
    if (text.empty())
        return std::nullopt;
    const Look look = LookOf(outcome);
    return Box(std::move(text), look.style, look.title);
}

int16_t FlagOf(const Outcome& outcome)
{
    return outcome.done() ? kTrue : kFalse;
}
