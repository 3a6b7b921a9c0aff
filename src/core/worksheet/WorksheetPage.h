// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A printed page as a list of what stands where, in millimetres from the paper's top-left
// corner: texts, lines, boxes and pictures (a canvas's list of operations at a scale). The core
// composes the page (WorksheetLayout.h) with the front end's text measures; every front end then
// draws the same list on its devices (a printer, a PDF, an image, an SVG document), in order.
#include "core/drawing/Colour.h"
#include "core/drawing/DrawingList.h"
#include "core/drawing/Font.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

// A4 in millimetres.
constexpr double kA4ShortSide = 210.0;
constexpr double kA4LongSide = 297.0;
// Millimetres per logical pixel of text: the fonts are measured at 96 to the inch.
constexpr double kMillimetresPerTextPixel = 25.4 / 96.0;
constexpr double kPointsPerMillimetre = 72.0 / 25.4;

// One line of text with its top-left corner at (x, y); width and height are its measures in
// the font (the front end's), so a front end needs to measure nothing.
struct PageText {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    std::u16string text;
    rt::FontDescription font;
    rt::Rgb colour = rt::kBlack;
};

// A straight line with flat ends, dashed when dashes holds the on and off runs (millimetres,
// starting with an on run).
struct PageLine {
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    double width = 0.2;
    rt::Rgb colour = rt::kBlack;
    std::vector<double> dashes;
};

// A rectangle, filled and outlined as given (the outline centred on its edge).
struct PageBox {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    std::optional<rt::Rgb> fill;
    std::optional<rt::Rgb> outline;
    double outlineWidth = 0.2;
};

// A canvas's drawing of width x height logical pixels, drawn as vectors by the raster rules
// (core/drawing/VectorShapes.h) at scale millimetres per logical pixel, its top-left corner at
// (x, y) and cut at its border. back fills it first; without, what lies under it shows.
struct PagePicture {
    double x = 0;
    double y = 0;
    double scale = 0.25;
    int width = 0;
    int height = 0;
    rt::DrawingList drawing;
    std::optional<rt::Rgb> back;
};

using PageItem = std::variant<PageText, PageLine, PageBox, PagePicture>;

struct WorksheetPage {
    double width = kA4ShortSide;
    double height = kA4LongSide;
    std::vector<PageItem> items; // in drawing order
    bool landscape() const { return width > height; }
};
