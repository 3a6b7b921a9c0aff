// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A worksheet page as one SVG document (UTF-8) of its size in millimetres: white paper, then its
// items in order; the pictures by the raster rules (core/drawing/SvgPicture.h). The browser
// prints and saves these; the fonts are the front end's.
#include "core/drawing/SvgPicture.h"
#include "core/worksheet/WorksheetPage.h"

#include <string>

std::string WorksheetSvg(const WorksheetPage& page, const rt::SvgFonts& fonts);
