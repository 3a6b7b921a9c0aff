// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/actions/Run.h"

Step Run::Next()
{
    for (;;) {
        if (finished_)
            return Step::Finished();
        if (part_) {
            Step step = part_->Next();
            if (step.kind != Step::Kind::Finished)
                return step;
            part_.reset();
        }
        std::optional<Step> step = Advance();
        if (!step)
            continue;
        if (step->kind == Step::Kind::Finished)
            finished_ = true;
        return std::move(*step);
    }
}

void Run::Answer(const StepAnswer& answer)
{
    if (part_)
        part_->Answer(answer);
    else
        answer_ = answer;
}

void Run::Cancel()
{
    cancelled_ = true;
    if (part_)
        part_->Cancel();
}

void Run::Start(std::unique_ptr<Run> part)
{
    part_ = std::move(part);
    if (cancelled_ && part_)
        part_->Cancel();
}
