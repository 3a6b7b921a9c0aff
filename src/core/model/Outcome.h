// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What an operation of the core did. The core never talks to the user: it returns an outcome,
// and a front end tells it (a message box, or a line on standard error).
#include <cstdint>
#include <optional>
#include <string>

// What was being done with a file when it failed; it decides the message.
enum class FileTask : uint8_t {
    Probe, // trying a path before it is read or written; the error number tells why it failed
    Find,  // a file that is missing or cannot be read
    Read,  // a figure file that does not follow the format
    Write, // writing a figure file
};

struct Outcome {
    enum class Kind : uint8_t {
        Done,      // carried out
        Refused,   // refused by a rule of the operation; text is the reason
        Overflow,  // a number would leave the single or 16-bit range; nothing changed
        FileError, // a file could not be used; task, errorNumber and text (the path) say how
    };
    Kind kind = Kind::Done;
    std::u16string text;
    int errorNumber = 0;
    FileTask task = FileTask::Probe;

    bool done() const { return kind == Kind::Done; }

    static Outcome Done() { return {}; }
    static Outcome Refused(std::u16string reason) { return Make(Kind::Refused, std::move(reason)); }
    static Outcome Overflow() { return Make(Kind::Overflow, {}); }
    static Outcome FileError(FileTask task, int number, std::u16string path)
    {
        Outcome outcome = Make(Kind::FileError, std::move(path));
        outcome.errorNumber = number;
        outcome.task = task;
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

// The classic -1 / 0 flag of an outcome.
int16_t FlagOf(const Outcome& outcome);
