// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/model/CentredParameters.h"

// Assigns a fresh record first, so that centres and points not set below return to their member
// defaults.
void InitialiseCentred(CentredParameters& p)
{
    p = CentredParameters{};
    p.turnAngle = 90;
    p.axisDirection = {0, 0, 1};
    p.axisAngle = 90;
    p.mirrorByTwoPoints = true;
    p.mirrorOther = {1, 1, 0};
    p.plane = MirrorPlane::XY;
    p.planeNormal = {0, 0, 1};
    p.scaleFactor = 2;
}
