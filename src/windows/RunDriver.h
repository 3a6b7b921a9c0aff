// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Takes the steps of a core run (core/actions/Run.h) on the desktop, at once, inside the
// handler that started it: a yield lets the pending window events run (rt::DoEvents), so that a
// click in the middle of a drawing runs its own run to the end in there; a box is the one
// message box (rt::MsgBox); files are opened for reading from the disk and kept open until the
// run closes them, and written through the safe whole-file write (rt::SaveFileBytes).
#include "core/actions/Run.h"
#include "core/model/Outcome.h" // MessageBox
#include "core/runtime/ByteSource.h"

#include <QString>

#include <functional>
#include <memory>


class RunDriver {
public:
    // How a box is shown and its button read; how pending events run at a yield.
    using ShowBox = std::function<int(const MessageBox& box)>;
    using Yield = std::function<void()>;
    // How a yield that waits (a frame of a step that moves) lets its time pass, events running.
    using Wait = std::function<void(int milliseconds)>;

    // The desktop's own: rt::MsgBox, rt::DoEvents and the wait of SetFrameWait.
    RunDriver();
    RunDriver(ShowBox showBox, Yield yield, Wait wait = {});

    // Takes every step of run, to its end; nothing for a null run. A run-time error that the run
    // did not catch passes through.
    void Take(std::unique_ptr<Run> run) const;
    void Take(Run& run) const;

private:
    ShowBox showBox_;
    Yield yield_;
    Wait wait_;
};

// Takes run's steps with the desktop's own driver.
void Drive(std::unique_ptr<Run> run);

// A box as the desktop shows it, with its text, style and title; the pressed button.
int ShowMessageBox(const MessageBox& box);

// How the driver opens a file for reading and closes it again. Tests replace them to play a
// drive that is not ready; each raises rt::RuntimeError on a failure. A close that fails leaves
// the file open: the run may try the close again.
struct FileSteps {
    std::function<std::unique_ptr<rt::ByteSource>(const QString& path)> open;
    std::function<void(std::unique_ptr<rt::ByteSource>& file)> close;
};
FileSteps DefaultFileSteps();
// Installs steps for every driver; empty steps put the default ones back.
void SetFileSteps(FileSteps steps);

// How the desktop's driver lets a frame's time pass: rt::DoEventsFor. Tests replace it to take
// the frames without waiting; an empty function puts the default back.
void SetFrameWait(RunDriver::Wait wait);
