// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A font as the program asks for it: a classic family name ("ＭＳ ゴシック", "System", ...), a size
// in points and boldness. Each front end picks its own installed font for it; a display list
// keeps the description with every text.
#include <string>

namespace rt {

struct FontDescription {
    // Empty: the front end's default font.
    std::u16string family;
    double points = 0;
    bool bold = false;

    friend bool operator==(const FontDescription&, const FontDescription&) = default;
};

} // namespace rt
