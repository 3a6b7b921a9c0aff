// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/OutcomeBox.h"

#include "model/Messages.h"
#include "platform/ui/MsgBox.h"
#include "core/runtime/RuntimeError.h"

namespace {

// The boxes of the probe's failures, by error number; any other number takes the general one.
struct ProbeLook {
    int number;
    int style;
    // Only the address is stored and the string is read in LookOf, so the table does not depend on
    // the order in which static objects are constructed.
    const QString* title;
};
const ProbeLook kProbeLooks[] = {
    {rt::ErrPathNotFound, rt::MbOkOnly | rt::MbExclamation, &msg::kTitleConfirm},
    {rt::ErrDiskNotReady, rt::MbOkCancel | rt::MbExclamation, &msg::kTitleInstruction},
    {rt::ErrDeviceUnavailable, rt::MbOkOnly, nullptr},
    {rt::ErrBadFileName, rt::MbOkOnly, nullptr},
};

} // namespace

BoxLook LookOf(const Outcome& outcome)
{
    switch (outcome.kind) {
    case Outcome::Kind::Done:
    case Outcome::Kind::Refused:
        return {rt::MbOkOnly, QString()};
    case Outcome::Kind::Overflow:
        return {rt::MbExclamation, QString()};
    // Only file errors go on to the second switch, where the task decides.
    case Outcome::Kind::FileError:
        break;
    }
    switch (outcome.task) {
    case FileTask::Probe:
        // For example, ErrDiskNotReady gives OK and Cancel with the exclamation mark, so Ask can
        // return either button; an unlisted number ends at the plain OK box below.
        for (const ProbeLook& look : kProbeLooks) {
            if (look.number == outcome.errorNumber)
                return {look.style, look.title ? *look.title : QString()};
        }
        return {rt::MbOkOnly, QString()};
    case FileTask::Read:
        return {rt::MbCritical, msg::kTitleConfirm};
    case FileTask::Find:
    case FileTask::Write:
        return {rt::MbOkOnly, QString()};
    }
    // Reached only when task holds none of the values named above, since each case returns.
    return {rt::MbOkOnly, QString()};
}

int Ask(const Outcome& outcome)
{
    const QString text = MessageText(outcome);
    if (text.isEmpty())
        return 0;
    const BoxLook look = LookOf(outcome);
    return rt::MsgBox(text, look.style, look.title);
}

bool Tell(const Outcome& outcome)
{
    if (outcome.done())
        return true;
    // The pressed button is dropped; a caller that must tell OK from Cancel uses Ask.
    Ask(outcome);
    return false;
}

bool WithOverflowGuard(const std::function<void()>& action)
{
    try {
        // Nothing is rolled back on an overflow: what action changed before it stays changed.
        action();
        return true;
    } catch (const rt::RuntimeError& e) {
        if (e.number() != rt::ErrOverflow)
            throw;
        Tell(Outcome::Overflow());
        return false;
    }
}
