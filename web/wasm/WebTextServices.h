// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The canvases' text in the browser: measured and drawn by the page with the system's fonts. The
// page draws each text once into an alpha mask at the canvas's device resolution; the masks are
// kept here and laid onto the canvas's pixels in list order, so that what is drawn after a text
// covers it exactly as on the desktop.
#include "core/drawing/TextServices.h"

#include <emscripten/val.h>

#include <list>
#include <map>
#include <string>
#include <tuple>
#include <vector>

class WebTextServices : public rt::TextServices {
public:
    // page: an object with lineHeight(family, points, bold), advance(text, family, points, bold),
    // widest(family, points, bold) in logical pixels, and mask(text, family, points, bold, ratio)
    // giving {width, height, alpha} (alpha a Uint8Array of width x height coverage values, the
    // text's top-left corner at the mask's (0, 0)).
    explicit WebTextServices(emscripten::val page);

    int LineHeight(const rt::FontDescription& font) override;
    double WidestCharacter(const rt::FontDescription& font) override;
    double Advance(std::u16string_view text, const rt::FontDescription& font) override;
    void Draw(rt::PixelImage& image, int x, int y, std::u16string_view text, const rt::FontDescription& font,
              rt::Rgb colour) override;

private:
    struct Mask {
        int width = 0;
        int height = 0;
        std::vector<uint8_t> alpha;
    };
    using MaskKey = std::tuple<std::u16string, std::u16string, double, bool, double>;
    const Mask& MaskOf(std::u16string_view text, const rt::FontDescription& font, double ratio);

    emscripten::val page_;
    std::map<std::tuple<std::u16string, double, bool>, int> lineHeights_;
    std::map<std::tuple<std::u16string, double, bool>, double> widest_;
    // The masks most recently used, newest first, at most kMostMasks of them.
    std::list<std::pair<MaskKey, Mask>> masks_;
    std::map<MaskKey, std::list<std::pair<MaskKey, Mask>>::iterator> maskIndex_;
};
