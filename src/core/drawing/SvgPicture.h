// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Canvases written as one SVG picture, each at its place and cut at its border, from their
// display lists by the shapes of VectorShapes: the same figure on every device at any size.
#include "core/drawing/Canvas.h"

#include <functional>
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

} // namespace rt
