// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An image of device pixels, 0xFFRRGGBB each, row after row, at a device pixel ratio (device
// pixels per logical pixel). A value: copies share the pixels until one of them is written,
// which then takes a copy of its own, so a copy held elsewhere keeps what it saw.
#include "core/drawing/Colour.h"

#include <cstddef>
#include <memory>

namespace rt {

class PixelImage {
public:
    // A null image: no pixels.
    PixelImage() = default;
    // width x height device pixels (at least 1 x 1), not yet filled.
    PixelImage(int width, int height, double ratio = 1.0);

    bool isNull() const { return pixels_ == nullptr; }
    int width() const { return width_; }
    int height() const { return height_; }
    double ratio() const { return ratio_; }
    void SetRatio(double ratio) { ratio_ = ratio; }

    const Rgb* pixels() const { return pixels_ ? pixels_.get() : nullptr; }
    const Rgb* Row(int y) const { return pixels_.get() + static_cast<ptrdiff_t>(y) * width_; }
    Rgb At(int x, int y) const { return Row(y)[x]; }
    size_t sizeInBytes() const { return static_cast<size_t>(width_) * static_cast<size_t>(height_) * sizeof(Rgb); }

    // The pixels to write; taken as a copy of its own first when another image shares them.
    Rgb* MutablePixels();
    Rgb* MutableRow(int y) { return MutablePixels() + static_cast<ptrdiff_t>(y) * width_; }
    void Fill(Rgb rgb);

    // Whether both are one image: the same pixels in the same storage (two null images are).
    bool SharesPixelsWith(const PixelImage& other) const { return pixels_ == other.pixels_; }
    // The same size and pixels; the ratio is not compared.
    friend bool operator==(const PixelImage& a, const PixelImage& b);

private:
    int width_ = 0;
    int height_ = 0;
    double ratio_ = 1.0;
    std::shared_ptr<Rgb> pixels_;
};

} // namespace rt
