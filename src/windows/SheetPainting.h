// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The core's worksheet on the desktop: composed with the desktop's fonts, painted on any
// QPainter (a printer, a PDF, an image) by the same vector replay as the picture, and written as
// the core's SVG document with the desktop's font families.
#include "core/drawing/SvgPicture.h"
#include "core/worksheet/WorksheetLayout.h"

#include <QImage>
#include <vector>

class QPainter;

// The pages of the figures, measured by the desktop's fonts.
std::vector<WorksheetPage> ComposeDesktopWorksheet(const std::vector<WorksheetFigure>& figures,
                                                   const WorksheetOptions& options);
// Paints the page in millimetres from the painter's origin (the paper's top-left corner),
// white paper first.
void PaintSheet(QPainter& painter, const WorksheetPage& page);
// The page at dotsPerInch, white paper, saying its resolution.
QImage SheetImage(const WorksheetPage& page, double dotsPerInch);
// The font families and pixel sizes the desktop draws a font description in, for an SVG document.
rt::SvgFonts DesktopSvgFonts();
