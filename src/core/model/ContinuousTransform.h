// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The continuous transformation: state.passes passes over the command letters of
// state.commands, walked one event at a time so that a front end can draw and tell between.
//
// Letters T, R, S and I (either case) run the rows of the transformation table; other
// characters are skipped. The last result starts as refused and carries over from one pass to
// the next; a pass whose last executed operation succeeded is drawn. An overflow ends the whole
// run at once, with the figure as it was before that step.
#include "core/model/Outcome.h"
#include "core/model/Program.h"
#include "core/model/TransformationTable.h"

#include <string>

class ContinuousPasses {
public:
    struct Event {
        enum class Kind {
            Refused,  // a step was refused (outcome says why); the run goes on
            Draw,     // a pass ended whose last executed step succeeded: draw the figure now
            Overflow, // the run ended with an overflow (outcome), the figure as before that step
            Finished, // every pass has run
            Stepping, // the step of row comes next (only when the steps are announced)
        };
        Kind kind;
        Outcome outcome;
        const Transformation* row = nullptr;
    };

    // The number of passes is taken now, once. Announced, every step is an event of its own
    // first, so that a front end can show it moving before it is done.
    explicit ContinuousPasses(Program& program, bool announceSteps = false);

    // Runs letters up to the next event. The command letters are read afresh at the start of
    // every pass: what is drawn between passes may let a handler change them.
    Event Next();

private:
    Program& program_;
    int passes_;
    int pass_ = 0;
    bool inPass_ = false;
    std::u16string commands_;
    size_t letter_ = 0;
    bool lastDone_ = false;
    bool announce_ = false;
    const Transformation* announced_ = nullptr;
};
