#pragma once
// The program object: the one state record and the one figure, shared by every window.
#include "model/FigureStore.h"
#include "model/GlobalState.h"

struct Program {
    GlobalState state;
    FigureStore figure;
    QString programFolder; // where the catalogue and help texts lie
};
