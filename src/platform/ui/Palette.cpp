// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/Palette.h"

#include <QGuiApplication>
#include <QPalette>

#include <array>

namespace rt {

namespace {

struct SystemColour {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// System colour numbers 0..24 and the desktop palette entry that plays their part.
constexpr std::array<SystemColour, kSystemColourCount> kSystemColours{{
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
    return QColor::fromRgb(PaletteRgb(index));
}

SystemColours DesktopSystemColours()
{
    const QPalette desktop = QGuiApplication::palette();
    SystemColours system{};
    for (size_t n = 0; n < kSystemColours.size(); ++n)
        system[n] = desktop.color(kSystemColours[n].group, kSystemColours[n].role).rgba();
    return system;
}

QColor ColourFromNumber(uint32_t number)
{
    if ((number & 0xFF000000u) == 0x80000000u)
        return QColor::fromRgba(RgbFromNumber(number, DesktopSystemColours()));
    return QColor::fromRgb(RgbFromNumber(number, SystemColours{}));
}

} // namespace rt
