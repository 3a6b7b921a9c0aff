// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text on a page in millimetres, measured by the front end's fonts (rt::TextServices measure in
// logical pixels of 96 to the inch), and the page's own fonts.
#include "core/drawing/Font.h"
#include "core/worksheet/WorksheetPage.h"

#include <string>
#include <string_view>

namespace rt { class TextServices; }

// The worksheet's fonts: proportional for its words, fixed-width for the table's numbers.
rt::FontDescription PageFont(double points, bool bold = false);
rt::FontDescription TableFont(double points, bool bold = false);

// A number of millimetres as a page writes it: at most one decimal, no zeros after it ("5",
// "2.5"), independent of the locale.
std::u16string MillimetreText(double millimetres);

class PageWriter {
public:
    explicit PageWriter(rt::TextServices& text) : text_(text) {}

    double Width(std::u16string_view text, const rt::FontDescription& font);
    double LineHeight(const rt::FontDescription& font);
    // The text, or as much of its start as fits width with "…" after it (nothing when not even
    // that fits).
    std::u16string Elided(std::u16string_view text, const rt::FontDescription& font, double width);
    // The text measured, its top-left corner at (x, y).
    PageText Text(double x, double y, std::u16string text, const rt::FontDescription& font,
                  rt::Rgb colour = rt::kBlack);

private:
    rt::TextServices& text_;
};
