// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/drawing/PixelImage.h"

#include <algorithm>
#include <cstring>

namespace rt {

namespace {

std::shared_ptr<Rgb> NewPixels(size_t count)
{
    return std::shared_ptr<Rgb>(new Rgb[count], std::default_delete<Rgb[]>());
}

} // namespace

PixelImage::PixelImage(int width, int height, double ratio)
    : width_(std::max(width, 1))
    , height_(std::max(height, 1))
    , ratio_(ratio)
    , pixels_(NewPixels(static_cast<size_t>(width_) * static_cast<size_t>(height_)))
{
}

Rgb* PixelImage::MutablePixels()
{
    if (pixels_ && pixels_.use_count() > 1) {
        std::shared_ptr<Rgb> own = NewPixels(static_cast<size_t>(width_) * static_cast<size_t>(height_));
        std::memcpy(own.get(), pixels_.get(), sizeInBytes());
        pixels_ = std::move(own);
    }
    return pixels_.get();
}

void PixelImage::Fill(Rgb rgb)
{
    if (!pixels_)
        return;
    if (pixels_.use_count() > 1)
        pixels_ = NewPixels(static_cast<size_t>(width_) * static_cast<size_t>(height_));
    std::fill_n(pixels_.get(), static_cast<size_t>(width_) * static_cast<size_t>(height_), rgb);
}

bool operator==(const PixelImage& a, const PixelImage& b)
{
    if (a.width_ != b.width_ || a.height_ != b.height_)
        return false;
    if (a.pixels_ == b.pixels_)
        return true;
    if (!a.pixels_ || !b.pixels_)
        return false;
    return std::memcmp(a.pixels_.get(), b.pixels_.get(), a.sizeInBytes()) == 0;
}

} // namespace rt
