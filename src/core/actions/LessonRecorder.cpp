// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/actions/LessonRecorder.h"

#include "core/display/TraceDrawing.h"
#include "core/drawing/Canvas.h"
#include "core/model/RecordTexts.h"

#include <algorithm>

// Brackets each outermost user action with a snapshot before and a snapshot after, and pushes the
// pair to the undo history when something changed. Between ActionBegins and ActionEnds the runs
// report what they drew, which extends the record and sets the flags that decide whether there is
// anything to undo. Undo, redo and PutBackActionStart all go through Show, which writes a snapshot
// back into the program, both canvases and the record. Undo, redo and highlighting are ignored
// while depth_ is above 0.
LessonRecorder::LessonRecorder(Program& program, rt::Canvas& drawingArea, rt::Canvas& reportPanel)
    : program_(program), drawingArea_(drawingArea), reportPanel_(reportPanel)
{
}

// ---- Actions ----------------------------------------------------------------------------------

void LessonRecorder::ActionBegins()
{
    // Only the outermost begin takes a snapshot; a nested one just raises the depth, so its
    // changes fall under the outer action's before_.
    if (depth_++ > 0)
        return;
    // Must precede Capture, or the highlight would be stored as part of the drawing and come back
    // with an undo.
    EndHighlight();
    Tell([](LessonObserver& o) { o.ActionStarting(); });
    ++actionSerial_;
    touched_ = false;
    added_ = false;
    before_ = Capture();
}

LessonRecorder::Ending LessonRecorder::ActionEnding()
{
    if (depth_ == 0)
        return Ending::Inner;
    if (depth_ > 1) {
        --depth_;
        return Ending::Inner;
    }
    // The depth stays at 1 here, so a click during the colour redraw nests instead of opening a
    // second action. After two begins, the first ending lowers 2 to 1 and answers Inner; the
    // second arrives here.
    record_.Seal();
    if (redrawPending_ || (coloured_ && added_)) {
        redrawPending_ = false;
        touched_ = true;
        return Ending::RedrawFirst;
    }
    return Ending::Plain;
}

void LessonRecorder::ActionEnds()
{
    if (depth_ == 0)
        return;
    record_.Seal();
    // The flag covers what the runs reported; the comparison catches an action that altered only
    // the figure store. An action with neither leaves no history entry.
    const bool changed = touched_ || !SameFigureStore(*before_->figure, program_.figure);
    if (changed)
        history_.Push(std::move(*before_), Capture());
    before_.reset();
    depth_ = 0;
    if (changed)
        Tell([](LessonObserver& o) { o.HistoryChanged(); });
}

Moment LessonRecorder::Capture() const
{
    Moment moment;
    moment.figure = std::make_shared<const FigureStore>(program_.figure);
    moment.switches = SwitchesOf(program_.state);
    moment.drawingArea = drawingArea_.State();
    moment.reportPanel = reportPanel_.State();
    moment.record = record_;
    return moment;
}

// ---- What the runs tell -----------------------------------------------------------------------

void LessonRecorder::DrawingAreaCleared()
{
    touched_ = true;
    record_ = LessonRecord{};
    Tell([](LessonObserver& o) { o.RecordReplaced(); });
}

void LessonRecorder::FigureDrawn(PositionKind kind, bool redisplay)
{
    touched_ = true;
    RecordedPosition position = PositionOf(program_.figure);
    position.kind = kind;
    position.action = actionSerial_;
    // touched_ is already set, so the action still reaches the history even when this redisplay
    // adds no second copy of the same position.
    if (redisplay && !record_.isEmpty() && SameDrawing(record_.last(), position))
        return;
    record_.Append(std::move(position));
    added_ = true;
    Tell([](LessonObserver& o) { o.PositionAdded(); });
}

void LessonRecorder::ReportPrinted(const std::u16string& line)
{
    touched_ = true;
    if (!record_.hasOpenPosition())
        return;
    record_.AddReport(line);
    Tell([](LessonObserver& o) { o.LastPositionChanged(); });
}

void LessonRecorder::GuideDrawn(const Guide& guide)
{
    touched_ = true;
    if (!record_.hasOpenPosition())
        return;
    record_.AddGuide(guide);
    Tell([](LessonObserver& o) { o.LastPositionChanged(); });
}

void LessonRecorder::PanelChanged()
{
    touched_ = true;
}

void LessonRecorder::TraceRedrawn()
{
    touched_ = true;
}

// ---- Commands ---------------------------------------------------------------------------------

void LessonRecorder::Show(const Moment& moment)
{
    program_.figure = *moment.figure;
    ApplySwitches(program_.state, moment.switches);
    Tell([&](LessonObserver& o) { o.SwitchesPutBack(moment.switches); });
    drawingArea_.Restore(moment.drawingArea);
    reportPanel_.Restore(moment.reportPanel);
    record_ = moment.record;
    Tell([](LessonObserver& o) { o.RecordReplaced(); });
    Tell([](LessonObserver& o) { o.HistoryChanged(); });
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
    // A saved highlight state left over would later overwrite the canvas that Show restores.
    EndHighlight();
    const Moment* moment = (history_.*move)();
    if (!moment)
        return false;
    Show(*moment);
    return true;
}

TraceLook LessonRecorder::CurrentTraceLook() const
{
    return TraceLook{program_.state.showNames != 0, program_.state.showCircles != 0, coloured_};
}

bool LessonRecorder::SetColoured(bool coloured)
{
    if (coloured == coloured_)
        return false;
    coloured_ = coloured;
    if (acting()) {
        redrawPending_ = true;
        return false;
    }
    return true;
}

void LessonRecorder::Highlight(int index)
{
    Highlight(std::vector<int>{index});
}

void LessonRecorder::Highlight(const std::vector<int>& indices)
{
    if (acting())
        return;
    EndHighlight();
    for (const int index : indices) {
        if (index < 0 || index >= record_.size())
            continue;
        // Saved once, before the first valid index draws; saving again would capture the earlier
        // highlights as if they belonged to the drawing.
        if (!beforeHighlight_)
            beforeHighlight_ = drawingArea_.State();
        DrawHighlight(drawingArea_, program_.state, record_.at(index));
    }
}

bool LessonRecorder::PutBackActionStart()
{
    if (depth_ == 0 || !before_)
        return false;
    // before_ is kept, and the cleared flags with the restored figure make ActionEnds find no
    // change, unless the action goes on to make new ones.
    Show(*before_);
    touched_ = false;
    added_ = false;
    return true;
}

void LessonRecorder::EndHighlight()
{
    if (!beforeHighlight_)
        return;
    const rt::CanvasState state = std::move(*beforeHighlight_);
    beforeHighlight_.reset();
    drawingArea_.Restore(state);
}

void LessonRecorder::SetDecimals(int decimals)
{
    // Clamped before comparing, so an out-of-range request that lands on the current value
    // notifies nobody.
    decimals = std::clamp(decimals, kFewestDecimals, kMostDecimals);
    if (decimals == decimals_)
        return;
    decimals_ = decimals;
    Tell([&](LessonObserver& o) { o.DecimalsChanged(decimals_); });
}

void LessonRecorder::ForgetHistory()
{
    history_.Clear();
    Tell([](LessonObserver& o) { o.HistoryChanged(); });
}
