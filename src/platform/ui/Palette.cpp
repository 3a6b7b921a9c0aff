// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/Palette.h"

#include <QGuiApplication>
#include <QPalette>

#include <array>

namespace rt {

namespace {

// The standard 16 colours: channels 0x80 for the dark forms, 0xFF for the light ones,
// 0xC0 for the light grey 7 and 0x80 for the dark grey 8.
constexpr std::array<QRgb, 16> kPalette{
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

struct SystemColour {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// System colour numbers 0..24 and the desktop palette entry that plays their part.
constexpr std::array<SystemColour, 25> kSystemColours{{
    {QPalette::Active, QPalette::Button},          // 0 scroll bars
    {QPalette::Active, QPalette::Dark},            // 1 desktop
    {QPalette::Active, QPalette::Highlight},       // 2 active title bar
    {QPalette::Inactive, QPalette::Highlight},     // 3 inactive title bar
    {QPalette::Active, QPalette::Window},          // 4 menu bar
    {QPalette::Active, QPalette::Base},            // 5 window background
    {QPalette::Active, QPalette::Shadow},          // 6 window frame
    {QPalette::Active, QPalette::WindowText},      // 7 menu text
    {QPalette::Active, QPalette::Text},            // 8 window text
    {QPalette::Active, QPalette::HighlightedText}, // 9 title bar text
    {QPalette::Active, QPalette::Window},          // 10 active border
    {QPalette::Inactive, QPalette::Window},        // 11 inactive border
    {QPalette::Active, QPalette::Mid},             // 12 application workspace
    {QPalette::Active, QPalette::Highlight},       // 13 highlight
    {QPalette::Active, QPalette::HighlightedText}, // 14 highlighted text
    {QPalette::Active, QPalette::Button},          // 15 button face
    {QPalette::Active, QPalette::Dark},            // 16 button shadow
    {QPalette::Disabled, QPalette::Text},          // 17 grey text
    {QPalette::Active, QPalette::ButtonText},      // 18 button text
    {QPalette::Inactive, QPalette::HighlightedText}, // 19 inactive title bar text
    {QPalette::Active, QPalette::Light},           // 20 button highlight
    {QPalette::Active, QPalette::Shadow},          // 21 3-D dark shadow
    {QPalette::Active, QPalette::Midlight},        // 22 3-D light
    {QPalette::Active, QPalette::ToolTipText},     // 23 tool-tip text
    {QPalette::Active, QPalette::ToolTipBase},     // 24 tool-tip background
}};

} // namespace

QColor PaletteColour(int index)
{
    const int i = ((index % 16) + 16) % 16;
    return QColor::fromRgb(kPalette[static_cast<size_t>(i)]);
}

QColor ColourFromNumber(uint32_t number)
{
    if ((number & 0xFF000000u) == 0x80000000u) {
        const uint32_t n = number & 0x00FFFFFFu;
        const SystemColour& entry = kSystemColours[n < kSystemColours.size() ? n : 5];
        return QGuiApplication::palette().color(entry.group, entry.role);
    }
    const int red = static_cast<int>(number & 0xFFu);
    const int green = static_cast<int>((number >> 8) & 0xFFu);
    const int blue = static_cast<int>((number >> 16) & 0xFFu);
    return QColor(red, green, blue);
}

} // namespace rt
