// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What an operation of the model or of the file layer did. These layers never talk to the user:
// they return an outcome, and the windows tell it (a message box, or a line on standard error).
#include <QString>
#include <cstdint>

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
    QString text;
    int errorNumber = 0;
    FileTask task = FileTask::Probe;

    bool done() const { return kind == Kind::Done; }

    static Outcome Done() { return {}; }
    static Outcome Refused(QString reason) { return Make(Kind::Refused, std::move(reason)); }
    static Outcome Overflow() { return Make(Kind::Overflow, QString()); }
    static Outcome FileError(FileTask task, int number, QString path)
    {
        Outcome outcome = Make(Kind::FileError, std::move(path));
        outcome.errorNumber = number;
        outcome.task = task;
        return outcome;
    }

private:
    static Outcome Make(Kind kind, QString text)
    {
        Outcome outcome;
        outcome.kind = kind;
        outcome.text = std::move(text);
        return outcome;
    }
};

// The words the user is told: the text of the message box the windows show for it. Empty for a
// done outcome and for a probe that found no file (which tells nothing by itself).
QString MessageText(const Outcome& outcome);

// The classic -1 / 0 flag of an outcome.
int16_t FlagOf(const Outcome& outcome);
