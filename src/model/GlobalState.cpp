// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/GlobalState.h"

#include <cmath>

void InitGlobalState(GlobalState& s)
{
    s.showNames = kFalse;
    s.clearPrevious = kFalse;
    s.crlf = QStringLiteral("\r\n");
    s.kyori = {1, 0, 0};
    s.rAxis = {0, 0, 1};
    s.rAngle = 30;
    s.bairitsu = {0.8f, 0.8f, 0.8f};
    s.taishoAxis = {1, 0, 0};
    s.nRepeat = 1;
    s.displayMode = 3;
    s.depthX = 2.5f;
    s.depthY = static_cast<float>(static_cast<double>(s.depthX) * 2.5);
    s.degToRad = static_cast<float>(std::atan(1.0) / 45.0);
}
