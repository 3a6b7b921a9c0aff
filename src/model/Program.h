// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program object: the one state record and the one figure, shared by every window.
#include "model/FigureStore.h"
#include "model/GlobalState.h"
#include <array>

// Rows are the images of the unit vectors (1,0,0), (0,1,0) and (0,0,1).
using RotationMatrix = std::array<Triple, 3>;

struct Program {
    GlobalState state;
    FigureStore figure;
    QString programFolder; // where the catalogue and help texts lie
    RotationMatrix rotationMatrix{}; // of the last rotation carried out; nothing else reads it
};
