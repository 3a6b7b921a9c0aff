// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The output module (SVG, PDF, printing) beside the program, loaded at its first use.
#include "output/OutputDevices.h"
#include <QString>

// The module's devices, loading the module on the first call; nullptr when it cannot be loaded
// (failure, when given, then says why, for the developer: the user is told a short message).
output::Devices* OutputDevices(QString* failure = nullptr);
// Whether the module has been loaded in this run.
bool OutputModuleLoaded();
