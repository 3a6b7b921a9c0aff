// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/RunDriver.h"

#include "core/runtime/ByteSource.h"
#include "core/runtime/RuntimeError.h"
#include "platform/core/FileSource.h"
#include "platform/core/QtText.h"
#include "platform/core/SaveFile.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Yield.h"

#include <vector>

namespace {

// Carries out a run's steps one after another and answers those that ask for something: a box
// gives its button, a file step an open file or an error number. The file steps and the frame wait
// are shared by all drivers and can be replaced at run time. Each Take has its own OpenFiles, so a
// run started inside another's yield cannot close the outer run's files.
FileSteps& CurrentFileSteps()
{
    static FileSteps steps = DefaultFileSteps();
    return steps;
}

RunDriver::Wait& CurrentFrameWait()
{
    static RunDriver::Wait wait = &rt::DoEventsFor;
    return wait;
}

// The files one run has open, the last opened on top; whatever is left open at the run's end
// is closed then.
class OpenFiles {
public:
    StepAnswer Open(const std::u16string& path)
    {
        try {
            std::unique_ptr<rt::ByteSource> file = CurrentFileSteps().open(ToQString(path));
            files_.push_back(std::move(file));
            // The answer refers to the source itself, which stays in place when files_ grows,
            // since the vector holds only pointers.
            return StepAnswer::Opened(*files_.back());
        } catch (const rt::RuntimeError& e) {
            return StepAnswer::Error(e.number(), e.reason());
        }
    }

    // Closes the file opened last: after A and B, B goes first. The entry is removed only once the
    // close has succeeded, so after an error the next call tries the same file again. Error number
    // 0 reports success.
    StepAnswer CloseLast()
    {
        if (files_.empty())
            return StepAnswer::Error(rt::ErrBadFileNumber);
        try {
            CurrentFileSteps().close(files_.back());
        } catch (const rt::RuntimeError& e) {
            return StepAnswer::Error(e.number());
        }
        files_.pop_back();
        return StepAnswer::Error(0);
    }

private:
    std::vector<std::unique_ptr<rt::ByteSource>> files_;
};

} // namespace

// The lambda looks up the frame wait at each call, so a later SetFrameWait also reaches drivers
// that already exist.
RunDriver::RunDriver()
    : RunDriver(&ShowMessageBox, &rt::DoEvents, [](int milliseconds) { CurrentFrameWait()(milliseconds); })
{
}

RunDriver::RunDriver(ShowBox showBox, Yield yield, Wait wait)
    : showBox_(std::move(showBox)), yield_(std::move(yield)), wait_(std::move(wait))
{
}

void RunDriver::Take(std::unique_ptr<Run> run) const
{
    if (run)
        Take(*run);
}

void RunDriver::Take(Run& run) const
{
    OpenFiles files;
    for (;;) {
        Step step = run.Next();
        switch (step.kind) {
        case Step::Kind::Finished:
            return;
        case Step::Kind::Yield:
            // Without a wait function, a timed yield falls back to the plain one and its time is
            // not spent.
            if (step.wait > 0 && wait_)
                wait_(step.wait);
            else if (yield_)
                yield_();
            break;
        case Step::Kind::Tell:
            showBox_(step.box);
            break;
        case Step::Kind::Ask:
            run.Answer(StepAnswer::Button(showBox_(step.box)));
            break;
        case Step::Kind::OpenFile:
            run.Answer(files.Open(step.path));
            break;
        case Step::Kind::CloseFile:
            run.Answer(files.CloseLast());
            break;
        case Step::Kind::WriteFile:
            run.Answer(StepAnswer::Error(rt::SaveFileBytes(ToQString(step.path), ToQByteArray(step.bytes)).errorNumber));
            break;
        }
    }
}

void Drive(std::unique_ptr<Run> run)
{
    if (run)
        RunDriver().Take(*run);
}

int ShowMessageBox(const MessageBox& box)
{
    return rt::MsgBox(ToQString(box.text), box.style, ToQString(box.title));
}

FileSteps DefaultFileSteps()
{
    return {[](const QString& path) -> std::unique_ptr<rt::ByteSource> { return std::make_unique<rt::FileSource>(path); },
            [](std::unique_ptr<rt::ByteSource>& file) { file.reset(); }};
}

void SetFileSteps(FileSteps steps)
{
    // Both functions are needed; if either is empty, both defaults return.
    CurrentFileSteps() = (steps.open && steps.close) ? std::move(steps) : DefaultFileSteps();
}

void SetFrameWait(RunDriver::Wait wait)
{
    CurrentFrameWait() = wait ? std::move(wait) : RunDriver::Wait(&rt::DoEventsFor);
}
