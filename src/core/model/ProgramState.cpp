// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/model/ProgramState.h"

#include <cmath>

// Writes start-up values into the shared record, working out two of them.
void InitialiseState(ProgramState& s)
{
    s.showNames = kFalse;
    s.clearPrevious = kFalse;
    s.showCircles = kTrue;
    s.lineBreak = u"\r\n";
    s.translation = {1, 0, 0};
    s.rotationAxis = {0, 0, 1};
    s.rotationAngle = 30;
    s.scaleFactors = {0.8f, 0.8f, 0.8f};
    s.reflectionAxis = {1, 0, 0};
    s.passes = 1;
    s.displayMode = 3;
    s.depthX = 2.5f;
    // Needs depthX set first: 2.5 x 2.5 = 6.25.
    s.depthY = static_cast<float>(static_cast<double>(s.depthX) * 2.5);
    // atan(1) is π/4, so this is π/180.
    s.radiansPerDegree = static_cast<float>(std::atan(1.0) / 45.0);
    s.view = ViewSettings{};
}
