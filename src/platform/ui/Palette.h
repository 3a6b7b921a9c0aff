// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 16-colour palette and the classic colour numbers (&H00BBGGRR&, &H800000nn& system colours)
// as the toolkit's colours; the rules are the core's, the system colours the desktop's.
#include "core/drawing/Colour.h"

#include <QColor>
#include <cstdint>

namespace rt {

// Palette entry 0..15 (0 black, 1 blue, ... 15 white); other indices wrap modulo 16.
QColor PaletteColour(int index);

// The system colours as the desktop's palette shows them now (5 window back, 8 window text, ...).
SystemColours DesktopSystemColours();

// A classic colour number: &H00BBGGRR& or a system colour &H800000nn& taken from the
// desktop's palette.
QColor ColourFromNumber(uint32_t number);

} // namespace rt
