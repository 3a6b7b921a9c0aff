// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The switches of the main window that decide how the figure is drawn.
#include "core/model/ProgramState.h"

struct DisplaySwitches {
    int16_t displayMode = 3;
    Flag showNames = kFalse;
    Flag clearPrevious = kFalse;
    Flag showCircles = kTrue; // 頂点の丸 付ける
    ViewSettings view;        // the view panel's direction, scale, axes, grid and hidden edges

    friend bool operator==(const DisplaySwitches&, const DisplaySwitches&) = default;
};

DisplaySwitches SwitchesOf(const ProgramState& state);
void ApplySwitches(ProgramState& state, const DisplaySwitches& switches);
