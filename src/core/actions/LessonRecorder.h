// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keeps the lesson: the record of the positions drawn since the last clear of the drawing area,
// and the undo history of the user actions. The runs tell it what happens (actions beginning
// and ending, clears, drawings, report lines); a front end's record window shows the record.
//
// A user action is everything one press of a button, one click on a picture, one choice in a
// list, one editor session or one load does. Actions nest: a drawing yields, so a click can
// start another action inside a running one; the outermost owns the action and the inner ones
// merge into it.
//
// Undo, redo and the redrawing of the trace wait for no running action: asked for inside one
// (in a yield of its drawing), they are ignored. The highlight of a position is drawn on the
// drawing area and taken away again by putting the canvas's state back, so it never becomes
// part of the trace: it ends before any action begins.
#include "core/actions/UndoHistory.h"
#include "core/model/LessonRecord.h"
#include "core/model/Program.h"

#include <optional>
#include <string>
#include <vector>

namespace rt { class Canvas; }

// What the recorder tells a front end; every call is a notification, none needs an answer.
class LessonObserver {
public:
    virtual ~LessonObserver() = default;
    // A position was added at the end of the record.
    virtual void PositionAdded() {}
    // The newest position got a report line.
    virtual void LastPositionChanged() {}
    // The record was replaced: cleared, or put back by an undo or a redo.
    virtual void RecordReplaced() {}
    // An action begins (a selection of a position ends with it).
    virtual void ActionStarting() {}
    // What can be undone or redone changed.
    virtual void HistoryChanged() {}
    virtual void DecimalsChanged(int /*decimals*/) {}
    // An undo or a redo put the display switches back: the option buttons follow, quietly.
    virtual void SwitchesPutBack(const DisplaySwitches& /*switches*/) {}
};

// How the trace is drawn anew: with the names, the circles and the colours of the moment.
struct TraceLook {
    bool names = false;
    bool circles = true;
    bool coloured = false;
};

class LessonRecorder {
public:
    LessonRecorder(Program& program, rt::Canvas& drawingArea, rt::Canvas& reportPanel);
    void SetObserver(LessonObserver* observer) { observer_ = observer; }

    // The begin and end of an action. The end of the outermost one comes in two halves:
    // ActionEnding seals the record and tells whether the trace must first be drawn anew in
    // colour (still inside the action: that drawing yields, and a click then merges into it);
    // ActionEnds then gives the action to the history.
    enum class Ending { Inner, Plain, RedrawFirst };
    void ActionBegins();
    Ending ActionEnding();
    void ActionEnds();
    bool acting() const { return depth_ > 0; }

    // What the runs tell. A clear that starts a new record (消去, 表示, ﾘｾｯﾄ, loads, the editor,
    // a drawing with 消す selected); the figure just drawn, of that kind (a redisplay in another
    // view adds a position only when it differs from the last one); a report line just printed;
    // any other change of the report panel; the trace just drawn anew.
    void DrawingAreaCleared();
    void FigureDrawn(PositionKind kind, bool redisplay = false);
    void ReportPrinted(const std::u16string& line);
    // The geometry of the step just drawn, drawn with it (作図を残す): the newest position keeps it.
    void GuideDrawn(const Guide& guide);
    void PanelChanged();
    void TraceRedrawn();

    // Undo and redo; false when there was nothing to do or an action is running.
    bool Undo();
    bool Redo();
    // Positions in colour: the trace is drawn anew after every action that adds positions. True
    // when it must be drawn anew now (no action runs); inside an action it is drawn at its end.
    bool SetColoured(bool coloured);
    bool coloured() const { return coloured_; }
    // The look the trace is drawn anew with now.
    TraceLook CurrentTraceLook() const;
    // What 頂点の名前, 頂点の丸 and 表示モード draw in their new look: the whole trace, from the
    // record (true, at start), or, as the classic program did, the drawing area cleared and the
    // current figure alone.
    void SetSwitchesRedrawTrace(bool trace) { switchesRedrawTrace_ = trace; }
    bool switchesRedrawTrace() const { return switchesRedrawTrace_; }
    // Puts back everything the running action has changed (the figure, the switches, both
    // canvases and the record), as an undo of it would, and leaves nothing of it to undo;
    // false when no action runs.
    bool PutBackActionStart();
    // Highlights positions of the record on the drawing area until EndHighlight; nothing while
    // an action runs.
    void Highlight(int index);
    void Highlight(const std::vector<int>& indices);
    void EndHighlight();
    bool highlighting() const { return beforeHighlight_.has_value(); }
    // Forgets every undoable action (start-up ends with it).
    void ForgetHistory();
    // The decimals the step table rounds the coordinates to (0 to 4, 2 at start; not saved).
    void SetDecimals(int decimals);
    int decimals() const { return decimals_; }

    const LessonRecord& record() const { return record_; }
    const UndoHistory& history() const { return history_; }
    bool canUndo() const { return history_.undoable() > 0; }
    bool canRedo() const { return history_.redoable() > 0; }

private:
    Moment Capture() const;
    void Show(const Moment& moment);
    bool MoveInHistory(const Moment* (UndoHistory::*move)());
    template <class Notify>
    void Tell(Notify&& notify)
    {
        if (observer_)
            notify(*observer_);
    }

    Program& program_;
    rt::Canvas& drawingArea_;
    rt::Canvas& reportPanel_;
    LessonObserver* observer_ = nullptr;
    LessonRecord record_;
    UndoHistory history_;
    int depth_ = 0;
    int actionSerial_ = 0;
    std::optional<Moment> before_; // of the running action
    bool touched_ = false;         // the running action changed a canvas
    bool added_ = false;           // the running action added positions
    bool redrawPending_ = false;
    bool coloured_ = false;
    bool switchesRedrawTrace_ = true;
    int decimals_ = 2;
    std::optional<rt::CanvasState> beforeHighlight_;
};
