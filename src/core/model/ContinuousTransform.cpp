// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/model/ContinuousTransform.h"

#include "core/model/TransformationTable.h"

// Walks the command letters pass by pass as a loop that can be left and resumed: the members hold
// the pass, the letter and an announced row between calls of Next. A step changes the program
// through the reference kept here, so the program must outlive this object. The caller repeats
// Next until it returns Finished or Overflow.
ContinuousPasses::ContinuousPasses(Program& program, bool announceSteps)
    : program_(program), passes_(program.state.passes), announce_(announceSteps)
{
}

ContinuousPasses::Event ContinuousPasses::Next()
{
    for (;;) {
        if (!inPass_) {
            if (pass_ >= passes_)
                return {Event::Kind::Finished, Outcome::Done()};
            commands_ = program_.state.commands;
            letter_ = 0;
            inPass_ = true;
        }
        while (letter_ < commands_.size()) {
            // A row announced by the previous call is taken and cleared here, so this call
            // executes it instead of announcing it again.
            const Transformation* row = announced_;
            announced_ = nullptr;
            if (!row) {
                row = TransformationOfLetter(commands_[letter_]);
                if (!row) {
                    ++letter_;
                    continue;
                }
                if (announce_) {
                    announced_ = row;
                    return {Event::Kind::Stepping, Outcome::Done(), row};
                }
            }
            // The letter is passed before the step runs, so after a refusal the next call goes on
            // with the following letter.
            ++letter_;
            Outcome outcome = row->step(program_);
            if (outcome.kind == Outcome::Kind::Overflow) {
                // With the pass count used up, a further call returns Finished.
                pass_ = passes_;
                inPass_ = false;
                return {Event::Kind::Overflow, std::move(outcome)};
            }
            lastDone_ = outcome.done();
            if (!lastDone_)
                return {Event::Kind::Refused, std::move(outcome)};
        }
        inPass_ = false;
        ++pass_;
        // A pass that executed no step keeps the earlier result: if pass 1 succeeded and the
        // letters are then emptied, pass 2 still gives Draw.
        if (lastDone_)
            return {Event::Kind::Draw, Outcome::Done()};
    }
}
