// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a canvas needs of text, given by the front end with its own fonts: every pixel of lines,
// points and discs is the core's, but glyphs are the front end's. All measures are in logical
// pixels.
#include "core/drawing/Colour.h"
#include "core/drawing/Font.h"

#include <string_view>

namespace rt {

class PixelImage;

class TextServices {
public:
    virtual ~TextServices() = default;

    // The height of one printed line in font.
    virtual int LineHeight(const FontDescription& font) = 0;
    // The advance of the widest character of font.
    virtual double WidestCharacter(const FontDescription& font) = 0;
    // How far text laid out in font advances.
    virtual double Advance(std::u16string_view text, const FontDescription& font) = 0;
    // Draws text in font and colour onto image at its ratio (device resolution), with its
    // top-left corner on the logical pixel (x, y); nothing outside the image.
    virtual void Draw(PixelImage& image, int x, int y, std::u16string_view text, const FontDescription& font,
                      Rgb colour) = 0;
};

} // namespace rt
