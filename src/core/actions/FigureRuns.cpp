// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/actions/FigureRuns.h"

#include "core/actions/Session.h"
#include "core/display/Axes.h"
#include "core/display/FigureDrawing.h"
#include "core/display/ReportPanel.h"
#include "core/display/TraceDrawing.h"
#include "core/model/Messages.h"

namespace {

class TellRun : public Run {
public:
    explicit TellRun(MessageBox box) : box_(std::move(box)) {}

protected:
    std::optional<Step> Advance() override
    {
        if (told_)
            return Step::Finished();
        told_ = true;
        return Step::Tell(box_);
    }

private:
    MessageBox box_;
    bool told_ = false;
};

class SequenceRun : public Run {
public:
    explicit SequenceRun(std::vector<Part> parts) : parts_(std::move(parts)) {}

protected:
    std::optional<Step> Advance() override
    {
        // A cancel stops the loops of the parts, not the sequence: a drawing begun is recorded.
        if (next_ >= parts_.size())
            return Step::Finished();
        std::unique_ptr<Run> part = parts_[next_++]();
        if (part)
            Start(std::move(part));
        return std::nullopt;
    }

private:
    std::vector<Part> parts_;
    size_t next_ = 0;
};

class ActionRun : public Run {
public:
    ActionRun(Session& session, std::unique_ptr<Run> body) : session_(session), body_(std::move(body)) {}
    ~ActionRun() override
    {
        // Dropped before its end: the action still ends, without a redraw.
        if (begun_ && !ending_ && session_.lesson().ActionEnding() != LessonRecorder::Ending::Inner)
            session_.lesson().ActionEnds();
    }

protected:
    std::optional<Step> Advance() override
    {
        if (!begun_) {
            begun_ = true;
            session_.lesson().ActionBegins();
            Start(std::move(body_));
            return std::nullopt;
        }
        if (!ending_) {
            ending_ = true;
            Start(EndAction(session_));
            return std::nullopt;
        }
        return Step::Finished();
    }

private:
    Session& session_;
    std::unique_ptr<Run> body_;
    bool begun_ = false;
    bool ending_ = false;
};

// Draws the trace anew, in two halves around the oblique axes' yield.
class TraceRun : public Run {
public:
    TraceRun(Session& session, bool endsAction) : session_(session), endsAction_(endsAction) {}

protected:
    std::optional<Step> Advance() override
    {
        LessonRecorder& lesson = session_.lesson();
        const ProgramState& state = session_.program().state;
        switch (stage_++) {
        case 0:
            // What is drawn, and how, is taken now: the yield may let a handler change them.
            record_ = lesson.record();
            look_ = lesson.CurrentTraceLook();
            lesson.TraceRedrawn();
            DrawAxes(state, session_.drawingArea());
            if (AxesEndWithYield(state))
                return Step::Yield();
            return std::nullopt;
        case 1:
            DrawTrace(state, session_.drawingArea(), record_, look_.names, look_.circles, look_.coloured);
            if (endsAction_)
                lesson.ActionEnds();
            return std::nullopt;
        default:
            return Step::Finished();
        }
    }

private:
    Session& session_;
    bool endsAction_;
    int stage_ = 0;
    LessonRecord record_;
    TraceLook look_;
};

class ClearRun : public Run {
public:
    ClearRun(Session& session, bool newRecord) : session_(session), newRecord_(newRecord) {}

protected:
    std::optional<Step> Advance() override
    {
        if (done_)
            return Step::Finished();
        done_ = true;
        // The new record begins before the oblique axes' yield: what is drawn in it belongs there.
        if (newRecord_)
            session_.lesson().DrawingAreaCleared();
        const ProgramState& state = session_.program().state;
        DrawAxes(state, session_.drawingArea());
        if (AxesEndWithYield(state))
            return Step::Yield();
        return Step::Finished();
    }

private:
    Session& session_;
    bool newRecord_;
    bool done_ = false;
};

// The classic DrawGraph.
class DrawGraphRun : public Run {
public:
    DrawGraphRun(Session& session, bool redisplay) : session_(session), redisplay_(redisplay) {}
    ~DrawGraphRun() override
    {
        // Dropped in the middle of its drawing: the pointer is not left busy.
        if (busy_)
            session_.observer().PointerChanged(false);
    }

protected:
    std::optional<Step> Advance() override
    {
        Program& program = session_.program();
        switch (stage_) {
        case Begin:
            ShowPleaseWait(session_.reportPanel());
            stage_ = Pointer;
            return Step::Yield();
        case Pointer:
            session_.observer().PointerChanged(true);
            busy_ = true;
            stage_ = PenStart;
            if (program.state.clearPrevious != 0) {
                // Told first: the oblique axes yield at their end, and what is drawn meanwhile
                // comes after the clear.
                Start(ClearDrawingArea(session_, !redisplay_));
            }
            return std::nullopt;
        case PenStart:
            pen_.emplace(program.figure.wire, program.figure.vertices);
            // Which edges are hidden is decided once, for the figure as the pass begins.
            hidden_ = HiddenEdgesOf(program.state, Projection::Of(program.state), program.figure.vertices,
                                    program.figure.wire);
            if (hidden_)
                pen_->DashHiddenEdges(&*hidden_);
            stage_ = Pen;
            return std::nullopt;
        case Pen:
            if (pen_->done()) {
                stage_ = Finish;
                return std::nullopt;
            }
            pen_->Step(program.state, session_.drawingArea(), FigureLineColour());
            return Step::Yield();
        case Finish: {
            const FigureStore& figure = program.figure;
            if (program.state.showNames != 0)
                DrawNames(figure.vertexCount, figure.vertices, program.state, session_.drawingArea(),
                          VertexNameColour(), [](int vertex, int) { return VertexName(vertex); }, 0);
            if (program.state.showCircles != 0)
                DrawCircles(figure.vertexCount, figure.vertices, program.state, session_.drawingArea());
            ClearPanel(session_.reportPanel());
            session_.observer().PointerChanged(false);
            busy_ = false;
            stage_ = Done;
            return Step::Finished();
        }
        default:
            return Step::Finished();
        }
    }

private:
    enum Stage { Begin, Pointer, PenStart, Pen, Finish, Done };
    Session& session_;
    bool redisplay_;
    Stage stage_ = Begin;
    std::optional<PenPass> pen_;
    std::optional<HiddenEdgeTest> hidden_;
    bool busy_ = false;
};

} // namespace

std::unique_ptr<Run> TellOutcome(const Outcome& outcome)
{
    std::optional<MessageBox> box = BoxOf(outcome);
    if (!box)
        return nullptr;
    return std::make_unique<TellRun>(std::move(*box));
}

std::unique_ptr<Run> Sequence(std::vector<Part> parts)
{
    return std::make_unique<SequenceRun>(std::move(parts));
}

std::unique_ptr<Run> AsAction(Session& session, std::unique_ptr<Run> body)
{
    return std::make_unique<ActionRun>(session, std::move(body));
}

std::unique_ptr<Run> EndAction(Session& session)
{
    switch (session.lesson().ActionEnding()) {
    case LessonRecorder::Ending::Inner: return nullptr;
    case LessonRecorder::Ending::Plain: session.lesson().ActionEnds(); return nullptr;
    case LessonRecorder::Ending::RedrawFirst: return std::make_unique<TraceRun>(session, true);
    }
    return nullptr;
}

std::unique_ptr<Run> ClearDrawingArea(Session& session, bool newRecord)
{
    return AsAction(session, std::make_unique<ClearRun>(session, newRecord));
}

std::unique_ptr<Run> DrawFigure(Session& session, PositionKind kind, bool redisplay)
{
    return AsAction(session, Sequence({
        [&session, redisplay] { return std::make_unique<DrawGraphRun>(session, redisplay); },
        [&session, kind, redisplay]() -> std::unique_ptr<Run> {
            session.lesson().FigureDrawn(kind, redisplay);
            session.observer().FigureDrawn();
            return nullptr;
        },
    }));
}

std::unique_ptr<Run> Redisplay(Session& session)
{
    return AsAction(session, Sequence({
        [&session] { return std::make_unique<ClearRun>(session, false); },
        [&session] { return DrawFigure(session, PositionKind::Display, true); },
    }));
}

std::unique_ptr<Run> ShowTraceInNewLook(Session& session)
{
    return AsAction(session, Sequence({
        [&session]() -> std::unique_ptr<Run> {
            session.lesson().FigureDrawn(PositionKind::Display, true);
            return DrawTraceAnew(session);
        },
    }));
}

void NoteSwitchDrawing(Session& session)
{
    PrintNote(session.reportPanel(),
              session.lesson().switchesRedrawTrace() ? msg::kSwitchDrewTrace : msg::kSwitchDrewFigure);
    session.lesson().PanelChanged();
}

std::unique_ptr<Run> DrawTraceAnew(Session& session)
{
    return std::make_unique<TraceRun>(session, false);
}

std::unique_ptr<Run> RedrawTrace(Session& session)
{
    if (session.lesson().acting())
        return nullptr;
    return AsAction(session, DrawTraceAnew(session));
}
