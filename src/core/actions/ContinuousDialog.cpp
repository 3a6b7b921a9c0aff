// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/actions/ContinuousDialog.h"

#include "core/actions/FigureRuns.h"
#include "core/actions/MovingSteps.h"
#include "core/actions/Session.h"
#include "core/display/ReportPanel.h"
#include "core/model/Messages.h"
#include "core/runtime/MessageBoxStyle.h"
#include "core/model/ContinuousTransform.h"
#include "core/model/TransformationTable.h"
#include "core/runtime/BasicNumbers.h"
#include "core/runtime/RuntimeError.h"

namespace {

std::array<std::u16string, 3> TextsOf(const Triple& v)
{
    return {rt::Str(v.x), rt::Str(v.y), rt::Str(v.z)};
}

float TypedSingle(std::u16string_view text)
{
    return rt::CSng(rt::ValTyped(text));
}

Triple TypedTriple(const std::array<std::u16string, 3>& texts)
{
    return {TypedSingle(texts[0]), TypedSingle(texts[1]), TypedSingle(texts[2])};
}

// Everything is converted first, so a number that does not fit stores nothing.
bool ReadSettings(ProgramState& state, const ContinuousFields& typed)
{
    ProgramState read = state;
    try {
        read.commands = typed.commands;
        read.passes = rt::CInt(rt::ValTyped(typed.passes));
        read.translation = TypedTriple(typed.translation);
        read.rotationAxis = TypedTriple(typed.rotationAxis);
        read.rotationAngle = TypedSingle(typed.rotationAngle);
        read.scaleFactors = TypedTriple(typed.scaleFactors);
        read.reflectionAxis = TypedTriple(typed.reflectionAxis);
    } catch (const rt::RuntimeError& e) {
        if (e.number() != rt::ErrOverflow)
            throw;
        return false;
    }
    state.commands = read.commands;
    state.passes = read.passes;
    state.translation = read.translation;
    state.rotationAxis = read.rotationAxis;
    state.rotationAngle = read.rotationAngle;
    state.scaleFactors = read.scaleFactors;
    state.reflectionAxis = read.reflectionAxis;
    return true;
}

class PassesRun : public Run {
public:
    // Steps that move are announced, each seen moving before it is done.
    explicit PassesRun(Session& session)
        : session_(session), passes_(session.program(), session.presentation().moving())
    {
    }

protected:
    std::optional<Step> Advance() override
    {
        if (ended_)
            return Step::Finished();
        if (asking_) {
            asking_ = false;
            if (answer().number != rt::IdYes)
                return End();
            quiet_ = true;
        }
        if (askNext_) {
            askNext_ = false;
            asking_ = true;
            return Step::Ask(Box(std::u16string(msg::kContinueAfterRefusal), rt::MbYesNo | rt::MbQuestion, msg::kTitleConfirm));
        }
        if (cancelled())
            return End();
        const ContinuousPasses::Event event = passes_.Next();
        switch (event.kind) {
        case ContinuousPasses::Event::Kind::Refused:
            // The first refusal is told as the classic program told every one; then the pupil
            // chooses to stop, or to go on without more of them (a long command over many
            // passes would show one box per letter, millions of them).
            if (quiet_)
                return std::nullopt;
            if (std::optional<MessageBox> box = BoxOf(event.outcome)) {
                askNext_ = true;
                return Step::Tell(std::move(*box));
            }
            return std::nullopt;
        case ContinuousPasses::Event::Kind::Draw:
            Start(DrawFigure(session_, PositionKind::Continuous));
            return std::nullopt;
        case ContinuousPasses::Event::Kind::Overflow:
            ended_ = true;
            return Step::Tell(*BoxOf(event.outcome));
        case ContinuousPasses::Event::Kind::Finished:
            return End();
        case ContinuousPasses::Event::Kind::Stepping:
            if (std::unique_ptr<Run> frames = MoveStepOf(session_, event.row->kind))
                Start(std::move(frames));
            return std::nullopt;
        }
        return End();
    }

private:
    // The report lines, from the command string as it is now.
    std::optional<Step> End()
    {
        ended_ = true;
        const ProgramState& state = session_.program().state;
        for (const Transformation& row : AllTransformations()) {
            if (state.commands.find(row.letter) == std::u16string::npos)
                continue;
            const std::u16string line = row.report(state);
            PrintReport(session_.reportPanel(), line);
            session_.lesson().ReportPrinted(line);
        }
        return Step::Finished();
    }

    Session& session_;
    ContinuousPasses passes_;
    bool ended_ = false;
    bool askNext_ = false; // a refusal was told: ask whether to go on
    bool asking_ = false;  // the answer is in
    bool quiet_ = false;   // going on: no more refusals told in this run
};

} // namespace

ContinuousFields OpenContinuousDialog(Session& session)
{
    ProgramState& s = session.program().state;
    s.commands = u"RS";
    ContinuousFields fields;
    fields.commands = s.commands;
    fields.passes = rt::Str(static_cast<int>(s.passes));
    fields.translation = TextsOf(s.translation);
    fields.rotationAxis = TextsOf(s.rotationAxis);
    fields.rotationAngle = rt::Str(s.rotationAngle);
    fields.scaleFactors = TextsOf(s.scaleFactors);
    fields.reflectionAxis = TextsOf(s.reflectionAxis);
    return fields;
}

std::unique_ptr<Run> ContinuousRun(Session& session, const ContinuousFields& typed,
                                   const std::function<void()>& fieldsRead)
{
    if (!ReadSettings(session.program().state, typed))
        return TellOutcome(Outcome::Overflow());
    if (fieldsRead)
        fieldsRead();
    return AsAction(session, std::make_unique<PassesRun>(session));
}

std::u16string WithCommandLetter(std::u16string_view commands, char16_t letter)
{
    return std::u16string(commands) + letter;
}
