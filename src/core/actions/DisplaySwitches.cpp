// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/actions/DisplaySwitches.h"

DisplaySwitches SwitchesOf(const ProgramState& state)
{
    return {state.displayMode, state.showNames, state.clearPrevious, state.showCircles, state.view};
}

void ApplySwitches(ProgramState& state, const DisplaySwitches& switches)
{
    state.displayMode = switches.displayMode;
    state.showNames = switches.showNames;
    state.clearPrevious = switches.clearPrevious;
    state.showCircles = switches.showCircles;
    state.view = switches.view;
}
