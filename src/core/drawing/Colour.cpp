// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/drawing/Colour.h"

namespace rt {

namespace {

// The standard 16 colours: channels 0x80 for the dark forms, 0xFF for the light ones,
// 0xC0 for the light grey 7 and 0x80 for the dark grey 8.
constexpr std::array<Rgb, 16> kPalette{
    0xFF000000u, // 0 black
    0xFF000080u, // 1 blue
    0xFF008000u, // 2 green
    0xFF008080u, // 3 cyan
    0xFF800000u, // 4 red
    0xFF800080u, // 5 magenta
    0xFF808000u, // 6 dark yellow
    0xFFC0C0C0u, // 7 light grey
    0xFF808080u, // 8 dark grey
    0xFF0000FFu, // 9 light blue
    0xFF00FF00u, // 10 light green
    0xFF00FFFFu, // 11 light cyan
    0xFFFF0000u, // 12 light red
    0xFFFF00FFu, // 13 light magenta
    0xFFFFFF00u, // 14 yellow
    0xFFFFFFFFu, // 15 white
};

constexpr uint32_t kWindowBackEntry = kSysWindowBack & 0xFFu;

} // namespace

Rgb PaletteRgb(int index)
{
    const int i = ((index % 16) + 16) % 16;
    return kPalette[static_cast<size_t>(i)];
}

Rgb RgbFromNumber(uint32_t number, const SystemColours& system)
{
    if ((number & 0xFF000000u) == 0x80000000u) {
        const uint32_t n = number & 0x00FFFFFFu;
        return system[n < system.size() ? n : kWindowBackEntry];
    }
    const uint32_t red = number & 0xFFu;
    const uint32_t green = (number >> 8) & 0xFFu;
    const uint32_t blue = (number >> 16) & 0xFFu;
    return 0xFF000000u | (red << 16) | (green << 8) | blue;
}

} // namespace rt
