// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program object: the one state record and the one figure, shared by every window.
#include "core/model/FigureStore.h"
#include "core/model/ProgramState.h"

#include <array>
#include <string>

// Rows are the images of the unit vectors (1,0,0), (0,1,0) and (0,0,1).
using RotationMatrix = std::array<Triple, 3>;

struct Program {
    ProgramState state;
    FigureStore figure;
    std::u16string programFolder;    // where the catalogue and help texts lie
    RotationMatrix rotationMatrix{}; // of the last rotation carried out; nothing else reads it
};
