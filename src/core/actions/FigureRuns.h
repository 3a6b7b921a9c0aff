// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The runs every button is made of: a user action around a body; clearing the drawing area to
// the axes of the view; drawing the figure; showing it anew in another look; drawing the whole
// trace again.
#include "core/actions/Run.h"
#include "core/model/LessonRecord.h"

#include <functional>
#include <memory>
#include <vector>

class Session;

// A part of a sequence: does its work when it is reached and may hand back a run that then
// takes its steps (nullptr when the work is all done).
using Part = std::function<std::unique_ptr<Run>()>;
// The parts one after the other, each made when the one before it has ended.
std::unique_ptr<Run> Sequence(std::vector<Part> parts);

// Shows the box of outcome (nothing when it has none); the run of a single message.
std::unique_ptr<Run> TellOutcome(const Outcome& outcome);

// body as one user action: the action begins before body's first step and ends after its last
// (and the end may draw the trace anew in colour first, which yields).
std::unique_ptr<Run> AsAction(Session& session, std::unique_ptr<Run> body);
// The end of the running action (see LessonRecorder::ActionEnding).
std::unique_ptr<Run> EndAction(Session& session);

// Wipes the drawing area and draws the axes of the view (the oblique ones yield at their end).
// The lesson hears of the clear first, which starts a new record, unless newRecord is false.
std::unique_ptr<Run> ClearDrawingArea(Session& session, bool newRecord = true);

// The figure drawn over what the drawing area shows, as the classic DrawGraph: the please-wait
// line and the busy pointer; a clear first when 消す is chosen; the pen pass with a yield after
// every character of the wire; the names and the circles when they are chosen; the report panel
// emptied. One user action; the lesson records the position drawn, of kind (a redisplay in
// another look continues the record and records the figure only when it differs).
std::unique_ptr<Run> DrawFigure(Session& session, PositionKind kind, bool redisplay = false);

// Clears and draws the figure in the look just chosen; the record goes on.
std::unique_ptr<Run> Redisplay(Session& session);

// The whole trace in the look just chosen: the current figure recorded first when it is not the
// record's last position (after 消去, say), then the drawing area cleared to its axes and every
// position drawn anew. The record goes on; the report panel keeps its lines.
std::unique_ptr<Run> ShowTraceInNewLook(Session& session);
// The note on the report panel after a display option, of which drawing the lesson's setting
// chose (LessonRecorder::switchesRedrawTrace).
void NoteSwitchDrawing(Session& session);

// Clears the drawing area to the axes and draws every recorded position again in the look of
// now (names, circles, colours), as the record holds them when it begins.
std::unique_ptr<Run> DrawTraceAnew(Session& session);
// The same as a user action of its own (軌跡を再描画); nothing while an action runs.
std::unique_ptr<Run> RedrawTrace(Session& session);
