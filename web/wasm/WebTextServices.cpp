// SPDX-License-Identifier: GPL-3.0-or-later
#include "WebTextServices.h"

#include "core/drawing/PixelImage.h"

#include <emscripten/bind.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr size_t kMostMasks = 512;

emscripten::val Family(const rt::FontDescription& font)
{
    return emscripten::val(font.family);
}

// Lays colour over the pixel with coverage alpha (0..255), as a painter draws antialiased text.
rt::Rgb Blend(rt::Rgb under, rt::Rgb colour, unsigned alpha)
{
    // Adding 127 before dividing by 255 rounds to the nearest value. Black over white at alpha 128
    // gives (0 + 255 * 127 + 127) / 255 = 127. Alpha 255 gives exactly colour and 0 exactly under.
    auto channel = [&](int shift) {
        const unsigned a = (colour >> shift) & 0xFF;
        const unsigned b = (under >> shift) & 0xFF;
        return ((a * alpha + b * (255 - alpha) + 127) / 255) << shift;
    };
    return 0xFF000000u | channel(16) | channel(8) | channel(0);
}

} // namespace

WebTextServices::WebTextServices(emscripten::val page) : page_(std::move(page)) {}

int WebTextServices::LineHeight(const rt::FontDescription& font)
{
    // The page is asked once for each family, size and weight, and neither this method nor
    // WidestCharacter() drops an answer. The page's font must therefore be loaded before the first
    // question, or the measure of its substitute stays.
    const auto key = std::make_tuple(font.family, font.points, font.bold);
    auto found = lineHeights_.find(key);
    if (found == lineHeights_.end())
        found = lineHeights_.emplace(key, page_.call<int>("lineHeight", Family(font), font.points, font.bold)).first;
    return found->second;
}

double WebTextServices::WidestCharacter(const rt::FontDescription& font)
{
    const auto key = std::make_tuple(font.family, font.points, font.bold);
    auto found = widest_.find(key);
    if (found == widest_.end())
        found = widest_.emplace(key, page_.call<double>("widest", Family(font), font.points, font.bold)).first;
    return found->second;
}

double WebTextServices::Advance(std::u16string_view text, const rt::FontDescription& font)
{
    return page_.call<double>("advance", std::u16string(text), Family(font), font.points, font.bold);
}

const WebTextServices::Mask& WebTextServices::MaskOf(std::u16string_view text, const rt::FontDescription& font,
                                                     double ratio)
{
    // The ratio is part of the key because a mask is drawn in device pixels.
    MaskKey key{std::u16string(text), font.family, font.points, font.bold, ratio};
    const auto found = maskIndex_.find(key);
    if (found != maskIndex_.end()) {
        // The list runs from the latest used to the longest unused. splice moves the node without
        // copying it, and the iterator in maskIndex_ stays valid.
        masks_.splice(masks_.begin(), masks_, found->second);
        return masks_.front().second;
    }
    const emscripten::val drawn =
        page_.call<emscripten::val>("mask", std::u16string(text), Family(font), font.points, font.bold, ratio);
    Mask mask;
    mask.width = drawn["width"].as<int>();
    mask.height = drawn["height"].as<int>();
    mask.alpha = emscripten::convertJSArrayToNumberVector<uint8_t>(drawn["alpha"]);
    // Makes the size fit width times height whatever the page sent, since Draw() indexes by them:
    // 25 bytes for 10 by 3 grow to 30, the last five transparent. Negative sizes count as 0.
    mask.alpha.resize(static_cast<size_t>(std::max(mask.width, 0)) * static_cast<size_t>(std::max(mask.height, 0)));
    masks_.emplace_front(key, std::move(mask));
    maskIndex_[key] = masks_.begin();
    if (masks_.size() > kMostMasks) {
        // The index entry goes first, as its key is read from the node that pop_back() destroys.
        // The new mask is at the front, so the returned reference is never the one dropped.
        maskIndex_.erase(masks_.back().first);
        masks_.pop_back();
    }
    return masks_.front().second;
}

void WebTextServices::Draw(rt::PixelImage& image, int x, int y, std::u16string_view text,
                           const rt::FontDescription& font, rt::Rgb colour)
{
    if (text.empty() || image.isNull())
        return;
    const double ratio = image.ratio();
    const Mask& mask = MaskOf(text, font, ratio);
    // Logical positions are rounded to whole device pixels: x = 5 at ratio 1.5 gives 7.5, hence 8.
    // Rows and columns outside the image are skipped below, so a text may start at a negative
    // position.
    const int left = static_cast<int>(std::lround(x * ratio));
    const int top = static_cast<int>(std::lround(y * ratio));
    for (int row = 0; row < mask.height; ++row) {
        const int py = top + row;
        if (py < 0 || py >= image.height())
            continue;
        rt::Rgb* pixels = image.MutableRow(py);
        const uint8_t* coverage = mask.alpha.data() + static_cast<size_t>(row) * static_cast<size_t>(mask.width);
        for (int col = 0; col < mask.width; ++col) {
            const int px = left + col;
            if (px < 0 || px >= image.width() || coverage[col] == 0)
                continue;
            pixels[px] = Blend(pixels[px], colour, coverage[col]);
        }
    }
}
