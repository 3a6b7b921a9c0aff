// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pixel rules of the drawing surfaces, on any pixel image: aliased one-logical-pixel lines
// and points, small filled discs with a one-pixel ring, and text, each at the image's device
// pixel ratio. A float coordinate names the whole pixel it rounds to (nearest, ties to even).
#include "core/drawing/Colour.h"
#include "core/drawing/Font.h"
#include "core/drawing/PixelImage.h"

#include <span>
#include <string_view>

namespace rt {

class TextServices;

// An image of width x height logical pixels, rendered at the image's ratio.
struct RasterTarget {
    PixelImage& image;
    int width = 0;
    int height = 0;
};

// The whole pixel a coordinate names: nearest, ties to even.
double WholePixel(double v);

// Coordinates beyond this are drawn no more: they lie far off any surface.
constexpr double kExactRange = 1 << 26;

// The device pixels of a logical size at ratio: each dimension rounded up (an image of 323
// logical pixels at 1.25 has 404 device pixels).
int DeviceExtent(int logical, double ratio);

// The draw style of the hidden edges of a solid: short dashes, as a textbook draws them. No
// classic draw style has this number (a canvas draws its drawStyle 7 solid).
constexpr int kHiddenEdgeStyle = 7;

// The on and off runs of a draw style in logical pixels, starting with an on run; empty for a
// solid style (0, 5 and 6, and any unknown one).
std::span<const int> DashRuns(int drawStyle);

// A line including both end pixels in draw style 0..6 (1 dash, 2 dot, 3 dash-dot,
// 4 dash-dot-dot; 5, transparent, is never asked for) or kHiddenEdgeStyle; ends beyond
// kExactRange are clipped first and non-finite ones draw nothing.
void RasterLine(const RasterTarget& target, double x1, double y1, double x2, double y2, Rgb rgb, int drawStyle);
// One logical pixel; nothing when it is off the image or not finite.
void RasterPoint(const RasterTarget& target, double x, double y, Rgb rgb);
// A disc round the pixel (x, y): the pixels whose centres lie within radius + 1/2 of its
// centre; those beyond radius - 1/2 are the ring, the others the fill (when filled).
void RasterDisc(const RasterTarget& target, double x, double y, double radius, Rgb ring, Rgb fill, bool filled);
// Text with its top-left corner on the pixel (x, y), drawn by the front end at device
// resolution; nothing when that pixel is not finite or lies beyond kExactRange.
void RasterText(const RasterTarget& target, double x, double y, std::u16string_view text,
                const FontDescription& font, Rgb colour, TextServices& services);
// An image of one pixel per logical pixel (a compacted base), each pixel drawn as its logical
// pixel's block of device pixels; what lies beyond the target is left out.
void RasterImage(const RasterTarget& target, const PixelImage& logical);

} // namespace rt
