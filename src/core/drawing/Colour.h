// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Colours as 32-bit values 0xAARRGGBB (as the desktop toolkit's QRgb), drawn opaque; the
// 16-colour palette and the classic colour numbers &H00BBGGRR& and &H800000nn&.
#include <array>
#include <cstddef>
#include <cstdint>

namespace rt {

using Rgb = uint32_t;

// The colour with full alpha: what a surface stores for every pixel.
constexpr Rgb Opaque(Rgb rgb)
{
    return rgb | 0xFF000000u;
}

constexpr Rgb kBlack = 0xFF000000u;
constexpr Rgb kWhite = 0xFFFFFFFFu;

// Palette entry 0..15 (0 black, 1 blue, ... 15 white); other indices wrap modulo 16.
Rgb PaletteRgb(int index);

constexpr uint32_t kSysWindowBack = 0x80000005u;
constexpr uint32_t kSysWindowText = 0x80000008u;

// The system colours &H80000000& to &H80000018& (0 scroll bars, 5 window back, 8 window text,
// ... 24 tool-tip back) as the front end's desktop shows them: only it knows them, so it fills
// this table.
constexpr int kSystemColourCount = 25;
using SystemColours = std::array<Rgb, kSystemColourCount>;

// A classic colour number: &H00BBGGRR&, or a system colour &H800000nn& from system (an unknown
// one is the window back colour).
Rgb RgbFromNumber(uint32_t number, const SystemColours& system);

} // namespace rt
