// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The parameters of the transformations about any centre, line or plane (the dialog 中心・軸・面):
// what the last run of each kind used, which its letter of the continuous transformation
// repeats. Not in the classic program; nothing here changes what the classic kinds do.
#include "core/model/Triple.h"

#include <cstdint>

// The mirror plane of a reflection in a plane.
enum class MirrorPlane : uint8_t {
    XY = 0,         // z changes sign
    YZ = 1,         // x changes sign
    ZX = 2,         // y changes sign
    PointNormal = 3 // through planePoint, perpendicular to planeNormal
};

struct CentredParameters {
    // Rotation about a point of the plane (its z is 0): about the line through it parallel to z.
    Triple turnCentre;
    float turnAngle = 0; // degrees
    // Rotation about any line: a point of it and its direction.
    Triple axisPoint;
    Triple axisDirection;
    float axisAngle = 0;
    // Reflection in a line of the plane (z stays): through mirrorPoint and mirrorOther, or
    // through mirrorPoint in the direction mirrorOther (z components 0).
    bool mirrorByTwoPoints = true;
    Triple mirrorPoint;
    Triple mirrorOther;
    // Reflection in a plane.
    MirrorPlane plane = MirrorPlane::XY;
    Triple planePoint;
    Triple planeNormal;
    // Point reflection (点対称移動).
    Triple pointCentre;
    // Scaling about a centre (相似の中心), one factor for all three directions.
    Triple scaleCentre;
    float scaleFactor = 0;
};

// The start values: everything about the origin, 90 degrees about z, the mirror y = x, the xy
// plane, twice the size.
void InitialiseCentred(CentredParameters& parameters);
