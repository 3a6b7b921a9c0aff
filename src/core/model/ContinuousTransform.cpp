// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/model/ContinuousTransform.h"

#include "core/model/TransformationTable.h"

ContinuousPasses::ContinuousPasses(Program& program) : program_(program), passes_(program.state.passes) {}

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
            const Transformation* row = TransformationOfLetter(commands_[letter_++]);
            if (!row)
                continue;
            Outcome outcome = row->step(program_);
            if (outcome.kind == Outcome::Kind::Overflow) {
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
        if (lastDone_)
            return {Event::Kind::Draw, Outcome::Done()};
    }
}
