// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/LessonRecorder.h"

#include "display/TraceDrawing.h"
#include "model/Program.h"
#include "platform/ui/Surface.h"

#include <algorithm>

// Brackets each user action with two captured moments and files the pair in the undo history when
// something changed. Between begin and end, the notifications extend record_ and set touched_ and
// added_, which ActionEnds reads. Undo and redo take a moment from the history and Show puts it
// back into the program, both surfaces and the record. While depth_ is above zero, history moves,
// a direct redraw and new highlights are refused.
LessonRecorder::LessonRecorder(LessonSurfaces surfaces, QObject* parent)
    : QObject(parent), surfaces_(std::move(surfaces))
{
}

// ---- Actions ----------------------------------------------------------------------------------

void LessonRecorder::ActionBegins()
{
    // A nested begin only deepens the count, so one snapshot and one serial number cover the whole
    // outermost action.
    if (depth_++ > 0)
        return;
    // Must come before Capture, or the snapshot of the drawing area would hold the highlight and
    // an undo would bring it back.
    EndHighlight();
    emit actionStarting();
    ++actionSerial_;
    touched_ = false;
    added_ = false;
    before_ = Capture();
}

void LessonRecorder::ActionEnds()
{
    if (depth_ == 0)
        return;
    if (depth_ > 1) {
        --depth_;
        return;
    }
    // Still inside the action while it is finished: the coloured redraw may yield (the oblique
    // axes do), and a click then merges into this action.
    record_.Seal();
    // A colour change made during the action waits until here, so several changes cost one redraw.
    if (redrawPending_ || (coloured_ && added_)) {
        redrawPending_ = false;
        RedrawNow();
        record_.Seal();
    }
    // The flag catches changes to the surfaces and the record; the comparison catches a figure
    // altered without a drawing. Display switches changed alone make no undo step.
    const bool changed = touched_ || !SameFigureStore(*before_->figure, surfaces_.program.figure);
    if (changed)
        history_.Push(std::move(*before_), Capture());
    before_.reset();
    // Released before historyChanged goes out, so a listener finds acting() false and may start a
    // command.
    depth_ = 0;
    if (changed)
        emit historyChanged();
}

Moment LessonRecorder::Capture() const
{
    const GlobalState& state = surfaces_.program.state;
    Moment moment;
    moment.figure = std::make_shared<const FigureStore>(surfaces_.program.figure);
    moment.switches = DisplaySwitches{state.displayMode, state.showNames, state.clearPrevious,
                                      !surfaces_.circlesOn || surfaces_.circlesOn()};
    moment.cood = surfaces_.cood.State();
    moment.shiki = surfaces_.shiki.State();
    moment.record = record_;
    return moment;
}

// ---- What the main window tells -----------------------------------------------------------------

void LessonRecorder::DrawingAreaCleared()
{
    touched_ = true;
    record_ = LessonRecord{};
    emit recordReplaced();
}

void LessonRecorder::FigureDrawn(PositionKind kind, bool redisplay)
{
    touched_ = true;
    RecordedPosition position = PositionOf(surfaces_.program.figure);
    position.kind = kind;
    position.action = actionSerial_;
    // The first position of an empty record is added even for a redisplay, as there is no last one
    // to compare with.
    if (redisplay && !record_.isEmpty() && SameDrawing(record_.last(), position))
        return;
    record_.Append(std::move(position));
    added_ = true;
    emit positionAdded();
}

void LessonRecorder::ReportPrinted(const QString& line)
{
    touched_ = true;
    // Without an open position the line still marks the action as changed, but is not recorded.
    if (!record_.hasOpenPosition())
        return;
    record_.AddReport(line);
    emit lastPositionChanged();
}

void LessonRecorder::PanelChanged()
{
    touched_ = true;
}

// ---- Commands ---------------------------------------------------------------------------------

void LessonRecorder::Show(const Moment& moment)
{
    Program& program = surfaces_.program;
    program.figure = *moment.figure;
    program.state.displayMode = moment.switches.displayMode;
    program.state.showNames = moment.switches.showNames;
    program.state.clearPrevious = moment.switches.clearPrevious;
    if (surfaces_.showSwitches)
        surfaces_.showSwitches(moment.switches);
    surfaces_.cood.Restore(moment.cood);
    surfaces_.shiki.Restore(moment.shiki);
    record_ = moment.record;
    emit recordReplaced();
    emit historyChanged();
}

bool LessonRecorder::Undo()
{
    return MoveInHistory(&UndoHistory::Undo);
}

bool LessonRecorder::Redo()
{
    return MoveInHistory(&UndoHistory::Redo);
}

bool LessonRecorder::MoveInHistory(const Moment* (UndoHistory::*move)())
{
    if (acting())
        return false;
    EndHighlight();
    const Moment* moment = (history_.*move)();
    if (!moment)
        return false;
    Show(*moment);
    return true;
}

void LessonRecorder::RedrawNow()
{
    // Redrawing leaves the figure as it is, so without this flag ActionEnds would see no change
    // and file no undo step.
    touched_ = true;
    const Program& program = surfaces_.program;
    ::RedrawTrace(program.state, surfaces_.cood, record_, program.state.showNames != 0,
                  !surfaces_.circlesOn || surfaces_.circlesOn(), coloured_);
}

bool LessonRecorder::RedrawTrace()
{
    if (acting())
        return false;
    const UserAction action(*this);
    RedrawNow();
    return true;
}

void LessonRecorder::SetColoured(bool coloured)
{
    if (coloured == coloured_)
        return;
    coloured_ = coloured;
    // Inside an action only the request is noted; ActionEnds redraws with whatever coloured_ is by
    // then.
    if (acting())
        redrawPending_ = true;
    else
        RedrawTrace();
}

void LessonRecorder::Highlight(int index)
{
    if (acting())
        return;
    EndHighlight();
    // An index outside the record, such as -1, just removes the current highlight.
    if (index < 0 || index >= record_.size())
        return;
    beforeHighlight_ = surfaces_.cood.State();
    DrawHighlight(surfaces_.cood, surfaces_.program.state, record_.at(index));
}

void LessonRecorder::EndHighlight()
{
    if (!beforeHighlight_)
        return;
    const rt::SurfaceState state = std::move(*beforeHighlight_);
    // Emptied before the restore, so highlighting() is already false and a second call does
    // nothing.
    beforeHighlight_.reset();
    surfaces_.cood.Restore(state);
}

void LessonRecorder::SetDecimals(int decimals)
{
    // Clamped before the comparison: with limits 0 and 4, asking for 9 while 4 is set emits no
    // signal.
    decimals = std::clamp(decimals, kFewestDecimals, kMostDecimals);
    if (decimals == decimals_)
        return;
    decimals_ = decimals;
    emit decimalsChanged(decimals_);
}

void LessonRecorder::ForgetHistory()
{
    history_.Clear();
    emit historyChanged();
}
