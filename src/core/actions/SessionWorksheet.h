// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The session's figure as a worksheet takes it: its name, view, record and canvases now.
#include "core/worksheet/WorksheetFigure.h"

class Session;

WorksheetFigure WorksheetFigureOf(Session& session);
