// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A step that moves (動き): before a transformation step is done and drawn as the classic
// program draws it, the figure is seen moving to where the step takes it, frame by frame, over
// the drawing (the frames are drawn, never computed into the figure, the record or the history).
#include "core/actions/Run.h"
#include "core/model/Motion.h"
#include "core/model/TransformationTable.h"

#include <memory>
#include <optional>

class Session;

// The frames of one step: the figure as it is when the run starts, moved by motion to each moment
// between the start and the end, one after the other, each shown for its time (a yield with a
// wait); then taken away. nullptr when the steps do not move (Presentation::moving) or there is
// no motion.
std::unique_ptr<Run> MoveStep(Session& session, const std::optional<Motion>& motion);
// The frames of the next step of kind with the state's parameters: nullptr as above, and also
// when that step would not be done (a refusal or an overflow moves nothing).
std::unique_ptr<Run> MoveStepOf(Session& session, TransformationKind kind);
