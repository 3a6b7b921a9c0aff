// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The set-up of the two drawing surfaces of the main window: size, colours and font.
#include <QSize>

namespace rt { class Surface; }

// Sizes in pixels at 15 twips per pixel (4845 x 4485 and 4860 x 1095 twips).
inline constexpr QSize kCoodSize{323, 299};
inline constexpr QSize kShikiSize{324, 73};

// The drawing area: window back colour, window text colour, "System" 13.5 pt bold. Cleared.
void ConfigureCood(rt::Surface& cood);
// The report panel: pure blue, text in the window back colour, "ＭＳ ゴシック" 14.25 pt bold.
// Cleared.
void ConfigureShiki(rt::Surface& shiki);
