// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One figure of a worksheet, as it stood when it was taken: its name, its view, the lesson's
// record and the two canvases. A copy costs little (the record and the lists are shared values),
// so a worksheet may keep several.
#include "core/drawing/Canvas.h"
#include "core/model/LessonRecord.h"
#include "core/model/ProgramState.h"

#include <string>

struct WorksheetFigure {
    std::u16string name;   // the catalogue's title or the file's name
    ProgramState state;    // the view: display mode, depth, names and circles
    LessonRecord record;   // the positions drawn since the last clear of the drawing area
    rt::CanvasState panel; // the report panel as it was
    rt::CanvasState area;  // the drawing area as it was (drawn when the record is empty)
};
