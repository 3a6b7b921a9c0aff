// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/TransformRuns.h"

#include "display/ReportPanel.h"
#include "model/Program.h"
#include "model/Transformations.h"
#include "core/runtime/BasicNumbers.h"
#include "windows/MainView.h"
#include "windows/OutcomeBox.h"
#include "windows/UserAction.h"

#include <QString>

namespace {

using ReportOf = QString (*)(const GlobalState&);

// count steps of step(); each one that was carried out is drawn and reported, a refused one
// told, and an overflow told once and the end of the run.
void RunSteps(MainView& view, int count, const std::function<Outcome()>& step, ReportOf report)
{
    const UserAction action(view.actionLog());
    for (int i = 0; i < count; ++i) {
        const Outcome outcome = step();
        if (outcome.kind == Outcome::Kind::Overflow) {
            Tell(outcome);
            return;
        }
        if (!Tell(outcome))
            continue;
        view.DrawGraph();
        view.PrintReport(report(view.program().state));
    }
}

} // namespace

void RunTranslationSteps(MainView& view, int count)
{
    RunSteps(view, count, [&] { return Idou(view.program()); }, &TranslationReport);
}

void RunRotationSteps(MainView& view, int count)
{
    RunSteps(view, count, [&] {
        Program& p = view.program();
        return RotateAboutAxis(p, p.state.rAngle, p.state.rAxis);
    }, &RotationReport);
}

void RunScalingSteps(MainView& view, int count)
{
    RunSteps(view, count, [&] { return Kakudai(view.program()); }, &ScalingReport);
}

void RunReflection(MainView& view, int kind, const Triple& axis)
{
    // A refused free-axis reflection and even an overflow inside the half turn are still
    // redrawn and reported: the line shows the axis as it now stands.
    const UserAction action(view.actionLog());
    Tell(ReflectFigure(view.program(), kind, axis));
    view.DrawGraph();
    view.PrintReport(ReflectionReport(view.program().state));
}

void RunContinuous(MainView& view)
{
    const UserAction action(view.actionLog());
    if (!Tell(view.DrawRepeat()))
        return;
    struct Line {
        QChar letter;
        ReportOf report;
    };
    static const Line kLines[] = {
        {QLatin1Char('T'), &TranslationReport},
        {QLatin1Char('R'), &RotationReport},
        {QLatin1Char('S'), &ScalingReport},
        {QLatin1Char('I'), &ReflectionReport},
    };
    const GlobalState& state = view.program().state;
    for (const Line& line : kLines) {
        if (state.cmd.contains(line.letter, Qt::CaseSensitive))
            view.PrintReport(line.report(state));
    }
}

void RunLatch::Run(const std::function<void()>& action)
{
    if (running_)
        return;
    running_ = true;
    struct Release {
        bool& flag;
        ~Release() { flag = false; }
    } release{running_};
    action();
}

void RepeatPictures::Translation()
{
    translation_.Run([&] { RunTranslationSteps(view_, 1); });
}

void RepeatPictures::Rotation()
{
    rotation_.Run([&] {
        int16_t steps = 0;
        if (WithOverflowGuard([&] { steps = rt::CInt(view_.program().state.rCount); }))
            RunRotationSteps(view_, steps);
    });
}

void RepeatPictures::Scaling()
{
    scaling_.Run([&] { RunScalingSteps(view_, view_.program().state.sCount); });
}
