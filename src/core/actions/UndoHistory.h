// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Undo and redo, one user action at a time: what the program showed and held before and after
// each action (the figure store, the display switches the drawing depends on, the drawing area,
// the report panel and the lesson record).
//
// Memory is bounded twice, the oldest action dropped first: at most kMostActions actions, and
// at most kMostBytes of what the actions added (estimated: the figure stores, the recorded
// positions and the drawing operations each action left). The canvases' and the record's
// snapshots share what they have in common, so an ordinary action costs a few kilobytes.
#include "core/actions/DisplaySwitches.h"
#include "core/drawing/Canvas.h"
#include "core/model/FigureStore.h"
#include "core/model/LessonRecord.h"

#include <cstddef>
#include <deque>
#include <memory>

// Everything an undo or a redo puts back.
struct Moment {
    std::shared_ptr<const FigureStore> figure;
    DisplaySwitches switches;
    rt::CanvasState drawingArea;
    rt::CanvasState reportPanel;
    LessonRecord record;
};

class UndoHistory {
public:
    static constexpr int kMostActions = 2000;
    static constexpr size_t kMostBytes = size_t(64) << 20;

    // An action that was carried out: drops what could be redone, then the oldest actions while
    // a bound is exceeded (the newest action always stays). A figure store equal to the one
    // before it is shared with it.
    void Push(Moment before, Moment after);
    // The moment to show for an undo (before the newest action not undone) or a redo (after the
    // next action undone); nullptr when there is none. The history moves along.
    const Moment* Undo();
    const Moment* Redo();
    void Clear();

    int undoable() const { return static_cast<int>(cursor_); }
    int redoable() const { return static_cast<int>(entries_.size() - cursor_); }
    // The estimated bytes of all the actions kept.
    size_t bytes() const { return bytes_; }

private:
    struct Entry {
        Moment before;
        Moment after;
        size_t bytes = 0;
    };
    void DropRedoable();
    void DropOldest();
    void MoveOntoCopies(Moment& before, Moment& after);

    std::deque<Entry> entries_;
    size_t cursor_ = 0; // entries before it are done, from it on undone
    size_t bytes_ = 0;
};

// The estimated bytes that after adds to before.
size_t AddedBytes(const Moment& before, const Moment& after);
