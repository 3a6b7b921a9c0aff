// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 16-colour palette and the classic colour numbers (&H00BBGGRR&, &H800000nn& system colours).
#include <QColor>
#include <cstdint>

namespace rt {

// Palette entry 0..15 (0 black, 1 blue, ... 15 white); other indices wrap modulo 16.
QColor PaletteColour(int index);

// A classic colour number: &H00BBGGRR& or a system colour &H800000nn& taken from the
// desktop's palette (5 window back, 8 window text, ...).
QColor ColourFromNumber(uint32_t number);

constexpr uint32_t kSysWindowBack = 0x80000005u;
constexpr uint32_t kSysWindowText = 0x80000008u;

} // namespace rt
