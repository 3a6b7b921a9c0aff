// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Bounding what is laid out of a text line: laying out a line of hundreds of thousands of
// characters takes long and overflows a toolkit's glyph positions, while only its start can
// be seen.
#include "core/drawing/Font.h"

#include <string_view>

namespace rt {

class TextServices;

// The start of line that can show in room logical pixels to the right of where it is printed,
// in font as text measures it: the whole line when it is short, else a start that reaches past
// room by at least the widest character (never cut inside a surrogate pair). Empty when room
// is 0 or less.
std::u16string_view VisibleStart(std::u16string_view line, const FontDescription& font, TextServices& text,
                                 double room);

} // namespace rt
