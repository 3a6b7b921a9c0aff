// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The step loops behind the transformation dialogs' 実行 buttons and the main window's repeat
// pictures, with the dialogs' typed texts: each step that the operation carries out is drawn
// and reported at once. Each run is one user action, undone as a whole.
//
// Typed numbers are read as the pupil typed them (full-width digits too) before anything is
// stored: a number that does not fit a single or a count tells the overflow box and runs
// nothing.
#include "core/actions/Run.h"
#include "core/model/TransformationTable.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

class Session;

// count steps of the transformation with the state's parameters; after each step that was
// carried out: the figure drawn, then that transformation's report line. A refused step shows
// its message and the loop goes on; an overflow shows its message once and ends the run, with
// the figure as it was before that step. No step at all for a count of 0 or less.
//
// When the steps move (Presentation::moving), each step that will be done is first seen moving
// (core/actions/MovingSteps.h); then it is done, drawn and reported exactly as without.
std::unique_ptr<Run> RunSteps(Session& session, TransformationKind kind, int count);

// What a dialog of its own adds to the steps: the geometry of each step drawn after its figure
// and kept in the record (作図を残す), and what is done after each step is drawn and reported.
struct StepOptions {
    bool keepGuide = false;
    std::function<void()> afterStep;
};
std::unique_ptr<Run> RunSteps(Session& session, TransformationKind kind, int count, StepOptions options);

// 実行 of the translation dialog: direction 0 x, 1 y, 2 z.
std::unique_ptr<Run> TranslationRun(Session& session, int direction, std::u16string_view distance,
                                    std::u16string_view count);
// 実行 of the rotation dialog: the axis the option buttons put in the hidden boxes, the angle in
// degrees and the count; read in the order axis, count, angle.
std::unique_ptr<Run> RotationRun(Session& session, const std::array<std::u16string, 3>& axis,
                                 std::u16string_view angle, std::u16string_view count);
// 実行 of the scaling dialog: one factor for all three directions.
std::unique_ptr<Run> ScalingRun(Session& session, std::u16string_view factor, std::u16string_view count);
// 実行 of the reflection dialog: the kind's code (0 x axis .. 4 free axis) and, for the free
// axis, its three boxes. The figure is drawn and the reflection's report line printed whatever
// the reflection did; an unknown code runs nothing.
std::unique_ptr<Run> ReflectionRun(Session& session, int kindCode, const std::array<std::u16string, 3>& axis);

// The main window's repeat pictures, with the values last stored in the state: one translation
// step; CInt(rotationCount) rotation steps; scalingCount scaling steps.
std::unique_ptr<Run> RepeatTranslation(Session& session);
std::unique_ptr<Run> RepeatRotation(Session& session);
std::unique_ptr<Run> RepeatScaling(Session& session);

// The rotation dialog's hidden axis boxes for its option buttons (0 x, 1 y, 2 z): "1","0","0" ...
std::array<std::u16string, 3> RotationAxisTexts(int axis);
// The rotation dialog's angle box when it is first shown: Str of the state's angle (" 30").
std::u16string RotationAngleText(const Session& session);
