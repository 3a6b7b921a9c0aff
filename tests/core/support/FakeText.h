// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text services for core tests where real fonts are not the point: every character advances
// kAdvance logical pixels (a zero-width space none, a surrogate pair is one character), a line
// is kLineHeight high, and a text is drawn as a box of its advance and the line height at
// device resolution. Link core_drawing to use it.
#include "core/drawing/PixelImage.h"
#include "core/drawing/TextServices.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace coretest {

class FakeText : public rt::TextServices {
public:
    static constexpr int kAdvance = 8;
    static constexpr int kLineHeight = 16;

    struct Drawn {
        std::u16string text;
        rt::FontDescription font;
        int x = 0;
        int y = 0;
        rt::Rgb colour = 0;
        double ratio = 0;
    };

    int LineHeight(const rt::FontDescription&) override
    {
        ++lineHeightQueries;
        return kLineHeight;
    }
    double WidestCharacter(const rt::FontDescription&) override { return kAdvance; }
    double Advance(std::u16string_view text, const rt::FontDescription&) override
    {
        ++measured;
        return Width(text);
    }
    void Draw(rt::PixelImage& image, int x, int y, std::u16string_view text, const rt::FontDescription& font,
              rt::Rgb colour) override
    {
        drawn.push_back({std::u16string(text), font, x, y, colour, image.ratio()});
        const double r = image.ratio();
        const double width = Width(text);
        const int left = std::max(0, static_cast<int>(std::floor(x * r)));
        const int right = std::min(image.width(), static_cast<int>(std::floor((x + width) * r)));
        const int top = std::max(0, static_cast<int>(std::floor(y * r)));
        const int bottom = std::min(image.height(), static_cast<int>(std::floor((y + kLineHeight) * r)));
        for (int row = top; row < bottom; ++row) {
            rt::Rgb* pixels = image.MutableRow(row);
            for (int col = left; col < right; ++col)
                pixels[col] = colour;
        }
    }

    static double Width(std::u16string_view text)
    {
        double advance = 0;
        for (const char16_t c : text) {
            const bool lowSurrogate = c >= 0xDC00 && c <= 0xDFFF;
            if (c != u'\u200B' && !lowSurrogate)
                advance += kAdvance;
        }
        return advance;
    }

    std::vector<Drawn> drawn;
    int measured = 0;
    int lineHeightQueries = 0;
};

inline std::shared_ptr<FakeText> NewFakeText()
{
    return std::make_shared<FakeText>();
}

} // namespace coretest
