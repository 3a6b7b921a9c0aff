// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Canvases written as one SVG picture, each at its place and cut at its border, from their
// display lists by the shapes of VectorShapes: the same figure on every device at any size.
#include "core/drawing/Canvas.h"

#include <functional>
#include <optional>
#include <string_view>
#include <string>
#include <vector>

namespace rt {

struct SvgPart {
    const Canvas* canvas; // its list, size and back colour
    int left;             // its top-left corner in the picture
    int top;
};

// The CSS font-family, weight and size (in logical pixels) a text of font is written in; the
// front end picks its installed fonts.
struct SvgFont {
    std::string family; // a CSS font-family list
    double pixels = 0;
    bool bold = false;
};
using SvgFonts = std::function<SvgFont(const FontDescription& font)>;

// The SVG document (UTF-8) of width x height logical pixels with parts drawn in order.
std::string SvgPicture(int width, int height, const std::vector<SvgPart>& parts, const SvgFonts& fonts);

// One list of width x height logical pixels as a nested <svg> element, shown at (x, y) as
// drawnWidth x drawnHeight units of the document around it and cut at its border; back, when
// given, fills it first.
void AppendSvgDrawing(std::string& svg, const DrawingList& list, int width, int height, std::optional<Rgb> back,
                      double x, double y, double drawnWidth, double drawnHeight, const SvgFonts& fonts);
// A number as the writer writes it, to three decimals without trailing zeros ("160.5", "-3"),
// independent of the locale; a colour as "#rrggbb"; text escaped for XML.
std::string SvgNumber(double value);
std::string SvgColour(Rgb rgb);
std::string SvgEscaped(std::string_view utf8);

} // namespace rt
