// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What an operation of the core did. The core never talks to the user: it returns an outcome,
// and a front end tells it (a message box, or a line on standard error).
#include "core/runtime/RuntimeError.h" // FileReason

#include <cstdint>
#include <optional>
#include <string>

using rt::FileReason;

// What was being done with a file when it failed; it decides the message.
enum class FileTask : uint8_t {
    Probe, // trying a path before it is read or written; the error number tells why it failed
    Find,  // a file that is missing or cannot be read
    Read,  // a figure file that does not follow the format
    Write, // writing a figure file
    Unreadable, // a file that is there but cannot be read: errorNumber and reason say why
    Unwritable, // a file of the program's own (not a figure) that could not be written, and why
};

struct Outcome {
    enum class Kind : uint8_t {
        Done,      // carried out
        Refused,   // refused by a rule of the operation; text is the reason
        Overflow,  // a number would leave the single or 16-bit range; nothing changed
        FileError, // a file could not be used; task, errorNumber, reason and text (the path) say how
    };
    Kind kind = Kind::Done;
    std::u16string text;
    int errorNumber = 0;
    FileTask task = FileTask::Probe;
    FileReason reason = FileReason::Unknown;

    bool done() const { return kind == Kind::Done; }

    static Outcome Done() { return {}; }
    static Outcome Refused(std::u16string reason) { return Make(Kind::Refused, std::move(reason)); }
    static Outcome Overflow() { return Make(Kind::Overflow, {}); }
    static Outcome FileError(FileTask task, int number, std::u16string path, FileReason reason = FileReason::Unknown)
    {
        Outcome outcome = Make(Kind::FileError, std::move(path));
        outcome.errorNumber = number;
        outcome.task = task;
        outcome.reason = reason;
        return outcome;
    }

private:
    static Outcome Make(Kind kind, std::u16string text)
    {
        Outcome outcome;
        outcome.kind = kind;
        outcome.text = std::move(text);
        return outcome;
    }
};

// The words the user is told: the text of the message box for it. Empty for a done outcome and
// for a probe that found no file (which tells nothing by itself).
std::u16string MessageText(const Outcome& outcome);

// A message box as every front end shows it: its text, its style (rt::MsgStyle: buttons and
// icon) and its title (never empty: the program's title where the box gives none).
struct MessageBox {
    std::u16string text;
    int style = 0;
    std::u16string title;
};

// The box of an outcome; none where the outcome tells nothing (done, or a probe that found no
// file).
std::optional<MessageBox> BoxOf(const Outcome& outcome);
// A box of the program's own, by text, style and title (empty for the program's title).
MessageBox Box(std::u16string text, int style, std::u16string_view title = {});

// Why a file failed, in words ("ディスクの空きがありません。"): the reason given, else what the
// classic number says, else the number itself ("（エラー番号 57）").
std::u16string ReasonText(FileReason reason, int errorNumber);
// The reason of a failure: the one given, else the one the classic number implies (Unknown when
// the number implies none).
FileReason ReasonOf(FileReason given, int errorNumber);
// Whether a failure to open or read a file means the file is there but cannot be read (so that
// the program says so and why) rather than that it is missing, a matter of its name or drive
// (told with the classic boxes), or out of format.
bool MeansUnreadable(FileReason given, int errorNumber);

// The classic -1 / 0 flag of an outcome.
int16_t FlagOf(const Outcome& outcome);
