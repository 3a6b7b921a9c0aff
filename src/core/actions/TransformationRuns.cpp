// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/actions/TransformationRuns.h"

#include "core/actions/FigureRuns.h"
#include "core/actions/MovingSteps.h"
#include "core/actions/Session.h"
#include "core/display/GuideDrawing.h"
#include "core/display/ReportPanel.h"
#include "core/model/Guide.h"
#include "core/model/Motion.h"
#include "core/model/Transformations.h"
#include "core/runtime/BasicNumbers.h"
#include "core/runtime/RuntimeError.h"

namespace {

// Reads the typed numbers with read; an overflow gives false.
template <class Read>
bool ReadTyped(const Read& read)
{
    try {
        read();
        return true;
    } catch (const rt::RuntimeError& e) {
        if (e.number() != rt::ErrOverflow)
            throw;
        return false;
    }
}

float TypedSingle(std::u16string_view text)
{
    return rt::CSng(rt::ValTyped(text));
}

// Prints a report line at the panel's current point; the record's newest position gets it.
void PrintReportLine(Session& session, const std::u16string& line)
{
    PrintReport(session.reportPanel(), line);
    session.lesson().ReportPrinted(line);
}

class StepsRun : public Run {
public:
    StepsRun(Session& session, const Transformation& row, int count, StepOptions options)
        : session_(session), row_(row), count_(count), options_(std::move(options))
    {
    }

protected:
    std::optional<Step> Advance() override
    {
        if (reportDue_) {
            reportDue_ = false;
            if (guide_) {
                DrawGuide(session_.drawingArea(), session_.program().state, *guide_);
                session_.lesson().GuideDrawn(*guide_);
                guide_.reset();
            }
            PrintReportLine(session_, row_.report(session_.program().state));
            if (options_.afterStep)
                options_.afterStep();
        }
        if (done_ >= count_ || cancelled())
            return Step::Finished();
        if (!moved_) {
            moved_ = true;
            if (std::unique_ptr<Run> frames = MoveStepOf(session_, row_.kind)) {
                Start(std::move(frames));
                return std::nullopt;
            }
        }
        moved_ = false;
        ++done_;
        if (options_.keepGuide)
            guide_ = GuideOf(session_.program(), row_.kind);
        const Outcome outcome = row_.step(session_.program());
        if (!outcome.done())
            guide_.reset();
        if (outcome.kind == Outcome::Kind::Overflow) {
            done_ = count_;
            return Step::Tell(*BoxOf(outcome));
        }
        if (!outcome.done()) {
            if (std::optional<MessageBox> box = BoxOf(outcome))
                return Step::Tell(std::move(*box));
            return std::nullopt;
        }
        reportDue_ = true;
        Start(DrawFigure(session_, PositionKind::Step));
        return std::nullopt;
    }

private:
    Session& session_;
    const Transformation& row_;
    int count_;
    StepOptions options_;
    int done_ = 0;
    bool reportDue_ = false;
    bool moved_ = false; // the next step's frames have been shown
    std::optional<Guide> guide_;
};

std::unique_ptr<Run> OverflowTold()
{
    return TellOutcome(Outcome::Overflow());
}

} // namespace

std::unique_ptr<Run> RunSteps(Session& session, TransformationKind kind, int count)
{
    return RunSteps(session, kind, count, StepOptions{});
}

std::unique_ptr<Run> RunSteps(Session& session, TransformationKind kind, int count, StepOptions options)
{
    return AsAction(session, std::make_unique<StepsRun>(session, TransformationOf(kind), count, std::move(options)));
}

std::unique_ptr<Run> TranslationRun(Session& session, int direction, std::u16string_view distanceText,
                                    std::u16string_view countText)
{
    float distance = 0;
    float count = 0;
    int16_t steps = 0;
    if (!ReadTyped([&] {
            distance = TypedSingle(distanceText);
            count = TypedSingle(countText);
            steps = rt::CInt(count);
        }))
        return OverflowTold();
    ProgramState& state = session.program().state;
    state.translation = Triple{direction == 0 ? distance : 0.0f, direction == 1 ? distance : 0.0f,
                               direction == 2 ? distance : 0.0f};
    state.translationCount = count;
    return RunSteps(session, TransformationKind::Translation, steps);
}

std::unique_ptr<Run> RotationRun(Session& session, const std::array<std::u16string, 3>& axisTexts,
                                 std::u16string_view angleText, std::u16string_view countText)
{
    Triple axis;
    float count = 0;
    float angle = 0;
    int16_t steps = 0;
    if (!ReadTyped([&] {
            axis.x = TypedSingle(axisTexts[0]);
            axis.y = TypedSingle(axisTexts[1]);
            axis.z = TypedSingle(axisTexts[2]);
            count = TypedSingle(countText);
            angle = TypedSingle(angleText);
            steps = rt::CInt(count);
        }))
        return OverflowTold();
    ProgramState& state = session.program().state;
    state.rotationAxis = axis;
    state.rotationCount = count;
    state.rotationAngle = angle;
    return RunSteps(session, TransformationKind::Rotation, steps);
}

std::unique_ptr<Run> ScalingRun(Session& session, std::u16string_view factorText, std::u16string_view countText)
{
    float factor = 0;
    int16_t steps = 0;
    if (!ReadTyped([&] {
            factor = TypedSingle(factorText);
            steps = rt::CInt(rt::ValTyped(countText));
        }))
        return OverflowTold();
    ProgramState& state = session.program().state;
    state.scaleFactors = Triple{factor, factor, factor};
    state.scalingCount = steps;
    return RunSteps(session, TransformationKind::Scaling, state.scalingCount);
}

std::unique_ptr<Run> ReflectionRun(Session& session, int kindCode, const std::array<std::u16string, 3>& axisTexts)
{
    const std::optional<ReflectionKind> kind = ReflectionKindOf(kindCode);
    if (!kind)
        return nullptr;
    Triple axis;
    if (*kind == ReflectionKind::FreeAxis && !ReadTyped([&] {
            axis.x = TypedSingle(axisTexts[0]);
            axis.y = TypedSingle(axisTexts[1]);
            axis.z = TypedSingle(axisTexts[2]);
        }))
        return OverflowTold();
    // A refused free-axis reflection and even an overflow inside the half turn are still drawn
    // and reported: the line shows the axis as it now stands.
    return AsAction(session, Sequence({
        [&session, kind = *kind, axis]() -> std::unique_ptr<Run> {
            // Only a reflection that will be done moves.
            if (!session.presentation().moving())
                return nullptr;
            Program trial = session.program();
            if (!Reflect(trial, kind, axis).done())
                return nullptr;
            return MoveStep(session, MotionOfReflection(kind, axis));
        },
        [&session, kind = *kind, axis] { return TellOutcome(Reflect(session.program(), kind, axis)); },
        [&session] { return DrawFigure(session, PositionKind::Step); },
        [&session]() -> std::unique_ptr<Run> {
            PrintReportLine(session, TransformationOf(TransformationKind::Reflection).report(session.program().state));
            return nullptr;
        },
    }));
}

std::unique_ptr<Run> RepeatTranslation(Session& session)
{
    return RunSteps(session, TransformationKind::Translation, 1);
}

std::unique_ptr<Run> RepeatRotation(Session& session)
{
    int16_t steps = 0;
    if (!ReadTyped([&] { steps = rt::CInt(session.program().state.rotationCount); }))
        return OverflowTold();
    return RunSteps(session, TransformationKind::Rotation, steps);
}

std::unique_ptr<Run> RepeatScaling(Session& session)
{
    return RunSteps(session, TransformationKind::Scaling, session.program().state.scalingCount);
}

std::array<std::u16string, 3> RotationAxisTexts(int axis)
{
    switch (axis) {
    case 0: return {u"1", u"0", u"0"};
    case 1: return {u"0", u"1", u"0"};
    default: return {u"0", u"0", u"1"};
    }
}

std::u16string RotationAngleText(const Session& session)
{
    return rt::Str(session.program().state.rotationAngle);
}
