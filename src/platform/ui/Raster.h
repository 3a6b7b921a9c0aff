// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pixel rules of the drawing surfaces, on any image: aliased one-logical-pixel lines and
// points, small filled discs with a one-pixel ring, and text, each at the image's device pixel
// ratio. A float coordinate names the whole pixel it rounds to (nearest, ties to even).
#include <QImage>
#include <QRgb>
#include <QSize>

#include <span>

class QFont;
class QStaticText;

namespace rt {

// An image of size logical pixels rendered at ratio device pixels per logical pixel.
struct RasterTarget {
    QImage& image;
    QSize size;
    qreal ratio = 1.0;
};

// The whole pixel a coordinate names: nearest, ties to even.
double WholePixel(double v);

// Coordinates beyond this are drawn no more: they lie far off any surface.
constexpr double kExactRange = 1 << 26;

// The on and off runs of a draw style in logical pixels, starting with an on run; empty for a
// solid style (0, 5 and 6, and any unknown one).
std::span<const int> DashRuns(int drawStyle);

// A line including both end pixels in draw style 0..6 (1 dash, 2 dot, 3 dash-dot,
// 4 dash-dot-dot; 5, transparent, is never asked for); ends beyond kExactRange are clipped
// first and non-finite ones draw nothing.
void RasterLine(const RasterTarget& target, double x1, double y1, double x2, double y2, QRgb rgb, int drawStyle);
// One logical pixel; nothing when it is off the image or not finite.
void RasterPoint(const RasterTarget& target, double x, double y, QRgb rgb);
// A disc round the pixel (x, y): the pixels whose centres lie within radius + 1/2 of its
// centre; those beyond radius - 1/2 are the ring, the others the fill (when filled).
void RasterDisc(const RasterTarget& target, double x, double y, double radius, QRgb ring, QRgb fill, bool filled);
// Text with its top-left corner on the pixel (x, y), drawn at device resolution.
void RasterText(const RasterTarget& target, double x, double y, const QStaticText& text, const QFont& font,
                QRgb colour);

} // namespace rt
