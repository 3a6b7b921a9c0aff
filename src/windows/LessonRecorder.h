// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keeps the lesson: the record of the positions drawn since the last clear of the drawing area,
// and the undo history of the user actions. The main window tells it what happens (actions
// beginning and ending, clears, drawings, report lines); the 記録 window shows the record.
//
// Undo, redo and the redrawing of the trace wait for no running action: pressed inside one
// (in a yield of its drawing), they are ignored. The highlight of a position is drawn on the
// drawing area and taken away again by putting the surface's state back, so it never becomes
// part of the trace: it ends before any action begins.
#include "model/LessonRecord.h"
#include "windows/UndoHistory.h"
#include "windows/UserAction.h"

#include <QObject>

#include <functional>
#include <optional>

struct Program;
namespace rt { class Surface; }

// What the recorder works on, lent by the main window.
struct LessonSurfaces {
    Program& program;
    rt::Surface& cood;  // drawing area
    rt::Surface& shiki; // report panel
    std::function<bool()> circlesOn;                            // 頂点の丸 付ける is selected
    std::function<void(const DisplaySwitches&)> showSwitches;   // the option buttons follow, quietly
};

class LessonRecorder : public QObject, public ActionLog {
    Q_OBJECT
public:
    explicit LessonRecorder(LessonSurfaces surfaces, QObject* parent = nullptr);

    // ActionLog.
    void ActionBegins() override;
    void ActionEnds() override;
    bool acting() const { return depth_ > 0; }

    // What the main window tells. A clear that starts a new record (消去, 表示, ﾘｾｯﾄ, loads, the
    // editor, a drawing with 消す selected); the figure just drawn, of that kind (a redisplay in
    // another view adds a position only when it differs from the last one); a report line just
    // printed; any other change of the report panel.
    void DrawingAreaCleared();
    void FigureDrawn(PositionKind kind, bool redisplay = false);
    void ReportPrinted(const QString& line);
    void PanelChanged();

    // Commands; false when there was nothing to do or an action is running.
    bool Undo();
    bool Redo();
    // Draws every recorded position again with the current names, circles and view (an undoable
    // action of its own).
    bool RedrawTrace();
    // Positions in colour: the trace is redrawn now and after every action that adds positions.
    void SetColoured(bool coloured);
    bool coloured() const { return coloured_; }
    // Highlights a position of the record on the drawing area until EndHighlight; nothing while
    // an action runs.
    void Highlight(int index);
    void EndHighlight();
    bool highlighting() const { return beforeHighlight_.has_value(); }
    // Forgets every undoable action (start-up ends with it).
    void ForgetHistory();
    // The decimals the step table rounds the coordinates to (0 to 4, 2 at start; not saved).
    // A printout of the table rounds as the window shows: RecordTableRows(record(), decimals()).
    void SetDecimals(int decimals);
    int decimals() const { return decimals_; }

    const LessonRecord& record() const { return record_; }
    const UndoHistory& history() const { return history_; }
    bool canUndo() const { return history_.undoable() > 0; }
    bool canRedo() const { return history_.redoable() > 0; }

signals:
    // A position was added at the end of the record.
    void positionAdded();
    // The newest position got a report line.
    void lastPositionChanged();
    // The record was replaced: cleared, or put back by an undo or a redo.
    void recordReplaced();
    // An action begins (a selection of a position ends with it).
    void actionStarting();
    // What can be undone or redone changed.
    void historyChanged();
    void decimalsChanged(int decimals);

private:
    Moment Capture() const;
    void Show(const Moment& moment);
    bool MoveInHistory(const Moment* (UndoHistory::*move)());
    void RedrawNow();

    LessonSurfaces surfaces_;
    LessonRecord record_;
    UndoHistory history_;
    int depth_ = 0;
    int actionSerial_ = 0;
    std::optional<Moment> before_; // of the running action
    bool touched_ = false;         // the running action changed a surface
    bool added_ = false;           // the running action added positions
    bool redrawPending_ = false;
    bool coloured_ = false;
    int decimals_ = 2;
    std::optional<rt::SurfaceState> beforeHighlight_;
};
