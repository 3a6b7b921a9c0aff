// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A run: what one press of a button does, as a sequence of steps that a front end takes one at
// a time. The core does the work between steps; a step tells the front end what it needs done
// before the run can go on: show what has been drawn and let its events run (a yield), show a
// message box (and give the pressed button), or open, close or write a file.
//
// The desktop takes the steps at once, inside its own event handler, and runs its event loop at
// each yield, so that a click in the middle of a drawing runs its own run to the end in there,
// as the classic program did. The browser takes them from its event loop, a frame at a time.
#include "core/model/Outcome.h"

#include <memory>
#include <optional>
#include <string>

namespace rt { class ByteSource; }

struct Step {
    enum class Kind : uint8_t {
        Yield,     // show what was drawn and let pending events run; then Next
        Tell,      // show box; then Next
        Ask,       // show box; then Answer with the pressed button's result number, and Next
        OpenFile,  // open path for reading; Answer with a source (kept open until CloseFile) or
                   // the error number of the failed open
        CloseFile, // close the file opened last; Answer with 0 or the error number
        WriteFile, // replace path by bytes, safely; Answer with 0 or the error number
        Finished,  // the run is over
    };
    Kind kind = Kind::Finished;
    MessageBox box;       // Tell, Ask
    std::u16string path;  // OpenFile, WriteFile
    std::string bytes;    // WriteFile
    // Yield: the milliseconds the front end lets pass (its events running) before Next: a frame
    // of a step that moves. 0 for every other yield.
    int wait = 0;

    static Step Yield() { return Step{Kind::Yield, {}, {}, {}}; }
    static Step Wait(int milliseconds) { return Step{Kind::Yield, {}, {}, {}, milliseconds}; }
    static Step Tell(MessageBox box) { return Step{Kind::Tell, std::move(box), {}, {}}; }
    static Step Ask(MessageBox box) { return Step{Kind::Ask, std::move(box), {}, {}}; }
    static Step OpenFile(std::u16string path) { return Step{Kind::OpenFile, {}, std::move(path), {}}; }
    static Step CloseFile() { return Step{Kind::CloseFile, {}, {}, {}}; }
    static Step WriteFile(std::u16string path, std::string bytes)
    {
        return Step{Kind::WriteFile, {}, std::move(path), std::move(bytes)};
    }
    static Step Finished() { return Step{}; }
};

// What the front end gives back for an Ask or a file step.
struct StepAnswer {
    int number = 0;                  // the button's result number, or an error number (0: none)
    rt::ByteSource* source = nullptr; // the file opened (OpenFile done)
    FileReason reason = FileReason::Unknown; // of a failed file step, where the front end knows it

    static StepAnswer Button(int result) { return {result, nullptr}; }
    static StepAnswer Error(int number, FileReason reason = FileReason::Unknown) { return {number, nullptr, reason}; }
    static StepAnswer Opened(rt::ByteSource& source) { return {0, &source}; }
};

class Run {
public:
    virtual ~Run() = default;
    Run() = default;
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    // Does the work up to the next step and returns it; Finished once the run is over (and on
    // every later call).
    Step Next();
    // The answer to the step just returned (Ask and the file steps need one).
    void Answer(const StepAnswer& answer);
    // Asks the run to stop: it ends at its next chance, its action still closed properly.
    void Cancel();
    bool finished() const { return finished_; }

protected:
    // One move of the run. Returns a step to hand out, or nothing to be called again at once
    // (after it has started a part with Start, or moved to its next stage).
    virtual std::optional<Step> Advance() = 0;
    // Runs part to its end before Advance is called again; part's steps are this run's steps.
    void Start(std::unique_ptr<Run> part);
    // The answer to this run's own last step.
    const StepAnswer& answer() const { return answer_; }
    bool cancelled() const { return cancelled_; }

private:
    std::unique_ptr<Run> part_;
    StepAnswer answer_;
    bool finished_ = false;
    bool cancelled_ = false;
};

