// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The continuous transformation's dialog (定数設定): its fields as the pupil sees them, what its
// opening puts into them, and its 実行.
#include "core/actions/Run.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

class Session;

struct ContinuousFields {
    std::u16string commands; // txtCMD
    std::u16string passes;   // txtNrepeat
    std::array<std::u16string, 3> translation;    // Text1 .. Text3
    std::array<std::u16string, 3> rotationAxis;   // Text4 .. Text6
    std::u16string rotationAngle;                 // txtRAngle
    std::array<std::u16string, 3> scaleFactors;   // Text7 .. Text9
    std::array<std::u16string, 3> reflectionAxis; // TextA .. TextC
};

// The dialog's opening, at every showing: the command string is "RS" again, in the state too,
// and every field shows Str of its value (" 1", " .8", ...).
ContinuousFields OpenContinuousDialog(Session& session);

// 実行: every field read into the state (nothing stored when a typed number does not fit: the
// overflow box), then the passes over the command letters, each pass drawn when its last step
// succeeded; the first refusal is told and followed by the question whether to go on: いいえ
// ends the passes there, はい goes on without telling the run's later refusals; then one report line for each of the upper-case letters T,
// R, S, I the command string holds, in that order, one below the other from the panel's current
// point. An overflow in a step ends the run without report lines. When the steps move, each
// step is seen moving before it is done (the passes draw as without). The letters of the
// transformations about any centre, line or plane (C, L, M, P, O, E) run with the parameters their
// dialog last ran with, and print their lines after the classic four. fieldsRead, when given, is
// called once the fields are in the state, before the first pass (the classic ReadSettings ends
// by giving the command field the focus there).
std::unique_ptr<Run> ContinuousRun(Session& session, const ContinuousFields& typed,
                                   const std::function<void()>& fieldsRead = {});

// A command label's click: its letter after the command string.
std::u16string WithCommandLetter(std::u16string_view commands, char16_t letter);
