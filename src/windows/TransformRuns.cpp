#include "windows/TransformRuns.h"

#include "display/ReportPanel.h"
#include "model/Messages.h"
#include "model/Program.h"
#include "model/Transformations.h"
#include "platform/BasicNumbers.h"
#include "platform/MsgBox.h"
#include "platform/RuntimeError.h"
#include "windows/frmMain.h"

#include <QString>

namespace {

// count steps of step(); each one that was carried out is drawn and reported.
void RunSteps(frmMain& main, int count, const std::function<bool()>& step,
              QString (*report)(const GlobalState&))
{
    WithOverflowGuard([&] {
        for (int i = 0; i < count; ++i) {
            if (!step())
                continue;
            main.DrawGraph();
            PrintReport(main.shiki(), report(main.program().state));
        }
    });
}

} // namespace

void RunTranslationSteps(frmMain& main, int count)
{
    RunSteps(main, count, [&] { return main.Idou() != 0; }, &TranslationReport);
}

void RunRotationSteps(frmMain& main, int count)
{
    RunSteps(main, count, [&] {
        Program& p = main.program();
        return RotateAboutAxis(p, p.state.rAngle, p.state.rAxis) != 0;
    }, &RotationReport);
}

void RunScalingSteps(frmMain& main, int count)
{
    RunSteps(main, count, [&] { return main.Kakudai(); }, &ScalingReport);
}

void RunReflection(frmMain& main, int kind, const Triple& axis)
{
    // A refused free-axis reflection and even an overflow inside the half turn are still
    // redrawn and reported: the line shows the axis as it now stands.
    WithOverflowGuard([&] { ReflectFigure(main.program(), kind, axis); });
    main.DrawGraph();
    PrintReport(main.shiki(), ReflectionReport(main.program().state));
}

void PrintContinuousReport(frmMain& main)
{
    struct Line {
        QChar letter;
        QString (*report)(const GlobalState&);
    };
    static const Line kLines[] = {
        {QLatin1Char('T'), &TranslationReport},
        {QLatin1Char('R'), &RotationReport},
        {QLatin1Char('S'), &ScalingReport},
        {QLatin1Char('I'), &ReflectionReport},
    };
    const GlobalState& state = main.program().state;
    for (const Line& line : kLines) {
        if (state.cmd.contains(line.letter, Qt::CaseSensitive))
            PrintReport(main.shiki(), line.report(state));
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

void RepeatTranslation(frmMain& main)
{
    static RunLatch latch;
    latch.Run([&] { RunTranslationSteps(main, 1); });
}

void RepeatRotation(frmMain& main)
{
    static RunLatch latch;
    latch.Run([&] {
        int16_t steps = 0;
        if (WithOverflowGuard([&] { steps = rt::CInt(main.program().state.rCount); }))
            RunRotationSteps(main, steps);
    });
}

void RepeatScaling(frmMain& main)
{
    static RunLatch latch;
    latch.Run([&] { RunScalingSteps(main, main.program().state.sCount); });
}
