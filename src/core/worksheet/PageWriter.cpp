// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/worksheet/PageWriter.h"

#include "core/drawing/TextServices.h"
#include "core/runtime/Text.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr std::u16string_view kEllipsis = u"…";

bool IsLowSurrogate(char16_t c)
{
    return c >= 0xDC00 && c <= 0xDFFF;
}

} // namespace

rt::FontDescription PageFont(double points, bool bold)
{
    return {u"ＭＳ Ｐゴシック", points, bold};
}

rt::FontDescription TableFont(double points, bool bold)
{
    return {u"ＭＳ ゴシック", points, bold};
}

std::u16string MillimetreText(double millimetres)
{
    const long long tenths = std::llround(millimetres * 10.0);
    std::u16string text = rt::DecimalText(tenths / 10);
    if (tenths % 10 != 0) {
        text += u'.';
        text += rt::DecimalText(std::llabs(tenths % 10));
    }
    return text;
}

double PageWriter::Width(std::u16string_view text, const rt::FontDescription& font)
{
    return text.empty() ? 0.0 : text_.Advance(text, font) * kMillimetresPerTextPixel;
}

double PageWriter::LineHeight(const rt::FontDescription& font)
{
    return text_.LineHeight(font) * kMillimetresPerTextPixel;
}

std::u16string PageWriter::Elided(std::u16string_view text, const rt::FontDescription& font, double width)
{
    if (Width(text, font) <= width)
        return std::u16string(text);
    // The longest start that fits with the ellipsis, by halving.
    size_t fits = 0;
    size_t tooLong = text.size();
    while (tooLong - fits > 1) {
        const size_t middle = (fits + tooLong) / 2;
        if (Width(std::u16string(text.substr(0, middle)) + std::u16string(kEllipsis), font) <= width)
            fits = middle;
        else
            tooLong = middle;
    }
    if (fits > 0 && IsLowSurrogate(text[fits]))
        --fits; // never half a character
    if (fits == 0 && Width(kEllipsis, font) > width)
        return {};
    return std::u16string(text.substr(0, fits)) + std::u16string(kEllipsis);
}

PageText PageWriter::Text(double x, double y, std::u16string text, const rt::FontDescription& font, rt::Rgb colour)
{
    PageText placed;
    placed.x = x;
    placed.y = y;
    placed.width = Width(text, font);
    placed.height = LineHeight(font);
    placed.text = std::move(text);
    placed.font = font;
    placed.colour = colour;
    return placed;
}
