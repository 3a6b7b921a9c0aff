// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two canvases of the main window: the drawing area and the report panel, with their sizes,
// colours and fonts.
#include "core/drawing/Colour.h"
#include "core/drawing/Font.h"

namespace rt { class Canvas; }

// Sizes in logical pixels at 15 twips per pixel (4845 x 4485 and 4860 x 1095 twips).
constexpr int kDrawingAreaWidth = 323;
constexpr int kDrawingAreaHeight = 299;
constexpr int kReportPanelWidth = 324;
constexpr int kReportPanelHeight = 73;

// The fonts the two canvases print in: "System" 13.5 pt bold and "ＭＳ ゴシック" 14.25 pt bold.
rt::FontDescription DrawingAreaFont();
rt::FontDescription ReportPanelFont();

// The drawing area: window back colour, window text colour, its font. Cleared.
void ConfigureDrawingArea(rt::Canvas& drawingArea, const rt::SystemColours& system);
// The report panel: pure blue, text in the window back colour, its font. Cleared.
void ConfigureReportPanel(rt::Canvas& reportPanel, const rt::SystemColours& system);
