// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text services whose measures follow the font's size, as real fonts do, for laying out pages:
// a character below U+0100 advances half the size in pixels (96 to the inch), any other the
// whole size; a line is 1.25 sizes high, whole pixels. Nothing is drawn.
#include "core/drawing/TextServices.h"

#include <cmath>
#include <memory>
#include <string_view>

namespace coretest {

class SizedText : public rt::TextServices {
public:
    static double Pixels(const rt::FontDescription& font) { return font.points * 96.0 / 72.0; }

    int LineHeight(const rt::FontDescription& font) override
    {
        return static_cast<int>(std::ceil(Pixels(font) * 1.25));
    }
    double WidestCharacter(const rt::FontDescription& font) override { return Pixels(font); }
    double Advance(std::u16string_view text, const rt::FontDescription& font) override
    {
        double advance = 0;
        for (const char16_t c : text)
            advance += c < 0x100 ? Pixels(font) / 2 : Pixels(font);
        return advance;
    }
    void Draw(rt::PixelImage&, int, int, std::u16string_view, const rt::FontDescription&, rt::Rgb) override {}
};

inline std::shared_ptr<SizedText> NewSizedText()
{
    return std::make_shared<SizedText>();
}

} // namespace coretest
