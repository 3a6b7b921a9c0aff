// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/drawing/TextFit.h"

#include "core/drawing/TextServices.h"

#include <algorithm>
#include <cstddef>

namespace rt {

namespace {

// Lines up to this length are laid out whole without measuring. Beyond it the start is
// measured in steps of doubling length.
constexpr size_t kShortLine = 256;
// No more than this is ever laid out, even of characters that take no width.
constexpr size_t kMostLaidOut = size_t(1) << 16;

bool IsHighSurrogate(char16_t c)
{
    return c >= 0xD800 && c <= 0xDBFF;
}

std::u16string_view StartOf(std::u16string_view line, size_t length)
{
    if (length < line.size() && IsHighSurrogate(line[length - 1]))
        ++length;
    return line.substr(0, length);
}

} // namespace

std::u16string_view VisibleStart(std::u16string_view line, const FontDescription& font, TextServices& text,
                                 double room)
{
    if (room <= 0)
        return {};
    if (line.size() <= kShortLine)
        return line;
    const double reach = room + text.WidestCharacter(font);
    for (size_t length = kShortLine;; length *= 2) {
        if (length >= line.size())
            return line;
        const std::u16string_view start = StartOf(line, std::min(length, kMostLaidOut));
        if (start.size() >= kMostLaidOut || text.Advance(start, font) > reach)
            return start;
    }
}

} // namespace rt
