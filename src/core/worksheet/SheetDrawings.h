// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drawings a worksheet shows, in print colours: the drawing area drawn again from the
// lesson's record with every position in a line style of its own as well as its colour (so that
// a black-and-white printer keeps them apart), the axes alone for the pupils' own drawing, and
// the report panel as dark text on white.
#include "core/drawing/DrawingList.h"
#include "core/worksheet/WorksheetFigure.h"

#include <memory>
#include <string>

namespace rt { class TextServices; }

// The draw style of position number on paper: solid, dash, dot, dash-dot and dash-dot-dot in
// turn from position 1 (the styles 0 to 4 of core/drawing/Raster.h); its colour is
// PositionColour(number).
int PositionLineStyle(int number);
// The legend's name of position number: A, A′, A″, A‴, A⁽⁴⁾, ...
std::u16string PositionLegendName(int number);

// The drawing area (323 x 299): the axes of the figure's view, then every recorded position in
// its line style and colour, its names (with primes) when names are shown and its circles when
// circles are. When the record holds no position, the drawing as it stood.
rt::DrawingList SheetDrawingArea(const WorksheetFigure& figure, const std::shared_ptr<rt::TextServices>& text);
// The axes of the figure's view alone, to draw the image on.
rt::DrawingList BlankDrawingArea(const WorksheetFigure& figure, const std::shared_ptr<rt::TextServices>& text);
// The report panel (324 x 73) with its texts and lines in black on white. An empty panel (the
// options clear it, a drawing leaves it empty until its report) shows the report lines of the
// record's last position that has any, else the figure's name, where the panel prints them.
rt::DrawingList SheetReportPanel(const WorksheetFigure& figure, const std::shared_ptr<rt::TextServices>& text);
