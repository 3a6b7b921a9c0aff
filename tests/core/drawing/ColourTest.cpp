// SPDX-License-Identifier: GPL-3.0-or-later
// The 16 colours and the classic colour numbers.
#include "core/drawing/Colour.h"

#include <gtest/gtest.h>

namespace {

struct PaletteCase {
    int index;
    rt::Rgb rgb;
};

const PaletteCase kPalette[] = {
    {0, 0x000000}, {1, 0x000080}, {2, 0x008000}, {3, 0x008080}, {4, 0x800000}, {5, 0x800080},
    {6, 0x808000}, {7, 0xC0C0C0}, {8, 0x808080}, {9, 0x0000FF}, {10, 0x00FF00}, {11, 0x00FFFF},
    {12, 0xFF0000}, {13, 0xFF00FF}, {14, 0xFFFF00}, {15, 0xFFFFFF},
    {16, 0x000000}, {28, 0xFF0000}, {31, 0xFFFFFF}, {-1, 0xFFFFFF}, {-4, 0xFF0000},
};

TEST(Palette, SixteenColoursWrapModuloSixteen)
{
    for (const PaletteCase& c : kPalette) {
        EXPECT_EQ(rt::PaletteRgb(c.index) & 0xFFFFFFu, c.rgb) << c.index;
        EXPECT_EQ(rt::PaletteRgb(c.index) >> 24, 0xFFu) << "opaque " << c.index;
    }
}

// A desktop's system colours: entry n is 0xFF0000nn, so that each can be told apart.
rt::SystemColours NumberedSystemColours()
{
    rt::SystemColours system{};
    for (int n = 0; n < rt::kSystemColourCount; ++n)
        system[static_cast<size_t>(n)] = 0xFF000000u | static_cast<rt::Rgb>(n);
    return system;
}

TEST(Palette, ColourNumbersAreBlueGreenRed)
{
    const rt::SystemColours system = NumberedSystemColours();
    EXPECT_EQ(rt::RgbFromNumber(0x00FF0000u, system), 0xFF0000FFu);
    EXPECT_EQ(rt::RgbFromNumber(0x000000FFu, system), 0xFFFF0000u);
    EXPECT_EQ(rt::RgbFromNumber(0x0000FF00u, system), 0xFF00FF00u);
    EXPECT_EQ(rt::RgbFromNumber(0x00123456u, system), 0xFF563412u);
}

TEST(Palette, SystemColoursComeFromTheFrontEndsTable)
{
    const rt::SystemColours system = NumberedSystemColours();
    EXPECT_EQ(rt::RgbFromNumber(rt::kSysWindowBack, system), 0xFF000005u);
    EXPECT_EQ(rt::RgbFromNumber(rt::kSysWindowText, system), 0xFF000008u);
    EXPECT_EQ(rt::RgbFromNumber(0x80000000u, system), 0xFF000000u);
    EXPECT_EQ(rt::RgbFromNumber(0x80000018u, system), 0xFF000018u);
    // An unknown system colour is the window back colour.
    EXPECT_EQ(rt::RgbFromNumber(0x80000019u, system), 0xFF000005u);
    EXPECT_EQ(rt::RgbFromNumber(0x80000063u, system), 0xFF000005u);
}

} // namespace
