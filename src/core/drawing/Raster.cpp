// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/drawing/Raster.h"

#include "core/drawing/TextServices.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace rt {

namespace {

// Lines with an end beyond kExactRange are clipped to this square before they are rounded to
// whole pixels, so that the integer arithmetic of the rasteriser cannot overflow.
constexpr double kClipRange = 1 << 25;

// Dash patterns (on, off, on, off ...) in logical pixels, indexed by draw style.
struct DashPattern {
    std::array<int, 6> runs{};
    int count = 0; // 0: solid
};
constexpr std::array<DashPattern, 8> kDashPatterns{{
    {{}, 0},                       // 0 solid
    {{18, 6}, 2},                  // 1 dash
    {{3, 3}, 2},                   // 2 dot
    {{9, 6, 3, 6}, 4},             // 3 dash-dot
    {{9, 3, 3, 3, 3, 3}, 6},       // 4 dash-dot-dot
    {{}, 0},                       // 5 transparent (not drawn at all)
    {{}, 0},                       // 6 inside solid
    {{4, 3}, 2},                   // kHiddenEdgeStyle
}};

bool DashOn(const DashPattern& pattern, int64_t step)
{
    if (pattern.count == 0)
        return true;
    int total = 0;
    for (int i = 0; i < pattern.count; ++i)
        total += pattern.runs[static_cast<size_t>(i)];
    int64_t pos = step % total;
    for (int i = 0; i < pattern.count; ++i) {
        pos -= pattern.runs[static_cast<size_t>(i)];
        if (pos < 0)
            return i % 2 == 0;
    }
    return true;
}

// round(a / b) for b > 0, halves upwards, with floor division for negative a.
int64_t RoundDiv(int64_t a, int64_t b)
{
    const int64_t n = 2 * a + b;
    const int64_t d = 2 * b;
    int64_t q = n / d;
    if ((n % d != 0) && (n < 0))
        --q;
    return q;
}

// Cohen-Sutherland clip of a segment to the square [-range, range]^2; false when nothing is
// left. A moved end lands exactly on the border, and its other coordinate is interpolated from
// the opposite end, so that a line from far away keeps its course near the surface.
bool ClipToSquare(double& x1, double& y1, double& x2, double& y2, double range)
{
    enum : int { kLeft = 1, kRight = 2, kTop = 4, kBottom = 8 };
    auto code = [range](double x, double y) {
        int c = 0;
        if (x < -range)
            c |= kLeft;
        else if (x > range)
            c |= kRight;
        if (y < -range)
            c |= kTop;
        else if (y > range)
            c |= kBottom;
        return c;
    };
    int c1 = code(x1, y1);
    int c2 = code(x2, y2);
    for (int round = 0; round < 8; ++round) {
        if ((c1 | c2) == 0)
            return true;
        if ((c1 & c2) != 0)
            return false;
        const bool moveFirst = c1 != 0;
        double& x = moveFirst ? x1 : x2;
        double& y = moveFirst ? y1 : y2;
        const double ox = moveFirst ? x2 : x1;
        const double oy = moveFirst ? y2 : y1;
        const int c = moveFirst ? c1 : c2;
        if (c & (kLeft | kRight)) {
            const double border = (c & kLeft) ? -range : range;
            y = oy + (y - oy) * ((border - ox) / (x - ox));
            x = border;
        } else {
            const double border = (c & kTop) ? -range : range;
            x = ox + (x - ox) * ((border - oy) / (y - oy));
            y = border;
        }
        if (!std::isfinite(x) || !std::isfinite(y))
            return false;
        (moveFirst ? c1 : c2) = code(x, y);
    }
    return (c1 | c2) == 0;
}

// Fills the device block of logical pixel (x, y) in pixels, the image's own; the caller has
// checked the bounds.
void FillLogicalPixel(PixelImage& image, Rgb* pixels, int x, int y, Rgb rgb)
{
    const double ratio = image.ratio();
    const ptrdiff_t stride = image.width();
    if (ratio == 1.0) {
        pixels[y * stride + x] = rgb;
        return;
    }
    const int x0 = static_cast<int>(std::floor(x * ratio));
    const int x1 = std::min(image.width(), static_cast<int>(std::floor((x + 1) * ratio)));
    const int y0 = static_cast<int>(std::floor(y * ratio));
    const int y1 = std::min(image.height(), static_cast<int>(std::floor((y + 1) * ratio)));
    for (int row = y0; row < y1; ++row) {
        Rgb* line = pixels + row * stride;
        for (int col = x0; col < x1; ++col)
            line[col] = rgb;
    }
}

} // namespace

double WholePixel(double v)
{
    return std::nearbyint(v);
}

int DeviceExtent(int logical, double ratio)
{
    return static_cast<int>(std::ceil(logical * ratio - 1e-9));
}

std::span<const int> DashRuns(int drawStyle)
{
    if (drawStyle < 0 || drawStyle >= static_cast<int>(kDashPatterns.size()))
        return {};
    const DashPattern& pattern = kDashPatterns[static_cast<size_t>(drawStyle)];
    return std::span<const int>(pattern.runs.data(), static_cast<size_t>(pattern.count));
}

void RasterLine(const RasterTarget& t, double x1, double y1, double x2, double y2, Rgb rgb, int drawStyle)
{
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2))
        return;
    const bool far = std::max({std::abs(x1), std::abs(y1), std::abs(x2), std::abs(y2)}) > kExactRange;
    if (far && !ClipToSquare(x1, y1, x2, y2, kClipRange))
        return;

    int64_t ax = static_cast<int64_t>(WholePixel(x1));
    int64_t ay = static_cast<int64_t>(WholePixel(y1));
    int64_t bx = static_cast<int64_t>(WholePixel(x2));
    int64_t by = static_cast<int64_t>(WholePixel(y2));

    const DashPattern& pattern = kDashPatterns[static_cast<size_t>(
        drawStyle >= 0 && drawStyle < static_cast<int>(kDashPatterns.size()) ? drawStyle : 0)];
    const int64_t width = t.width;
    const int64_t height = t.height;

    // Walk the major axis; the minor coordinate of step k is the rounded exact line.
    const bool xMajor = std::abs(bx - ax) >= std::abs(by - ay);
    if (!xMajor) {
        std::swap(ax, ay);
        std::swap(bx, by);
    }
    const bool reversed = bx < ax;
    if (reversed) {
        std::swap(ax, bx);
        std::swap(ay, by);
    }
    const int64_t steps = bx - ax;
    const int64_t rise = by - ay;
    const int64_t majorLimit = xMajor ? width : height;
    const int64_t minorLimit = xMajor ? height : width;
    const int64_t kFirst = std::max<int64_t>(0, -ax);
    const int64_t kLast = std::min<int64_t>(steps, majorLimit - 1 - ax);
    if (kFirst > kLast)
        return;
    const bool oneToOne = t.image.ratio() == 1.0;
    Rgb* const pixels = t.image.MutablePixels();
    const ptrdiff_t stride = t.image.width();
    // minor(k) = ay + round(k * rise / steps), kept as a quotient and remainder of
    // (2 k rise + steps) / (2 steps) so that each step costs no division.
    const int64_t denominator = 2 * std::max<int64_t>(steps, 1);
    const int64_t increment = 2 * rise;
    int64_t quotient = steps == 0 ? 0 : RoundDiv(kFirst * rise, steps);
    int64_t remainder = steps == 0 ? 0 : (2 * kFirst * rise + steps) - quotient * denominator;
    for (int64_t k = kFirst; k <= kLast; ++k) {
        const int64_t minor = ay + quotient;
        if (steps != 0) {
            remainder += increment;
            while (remainder >= denominator) {
                remainder -= denominator;
                ++quotient;
            }
            while (remainder < 0) {
                remainder += denominator;
                --quotient;
            }
        }
        if (minor < 0 || minor >= minorLimit)
            continue;
        if (!DashOn(pattern, reversed ? steps - k : k))
            continue;
        const int64_t major = ax + k;
        const int px = static_cast<int>(xMajor ? major : minor);
        const int py = static_cast<int>(xMajor ? minor : major);
        if (oneToOne)
            pixels[py * stride + px] = rgb;
        else
            FillLogicalPixel(t.image, pixels, px, py, rgb);
    }
}

void RasterPoint(const RasterTarget& t, double x, double y, Rgb rgb)
{
    if (!std::isfinite(x) || !std::isfinite(y))
        return;
    const double px = WholePixel(x);
    const double py = WholePixel(y);
    if (px >= 0 && py >= 0 && px < t.width && py < t.height)
        FillLogicalPixel(t.image, t.image.MutablePixels(), static_cast<int>(px), static_cast<int>(py), rgb);
}

void RasterDisc(const RasterTarget& t, double x, double y, double radius, Rgb ring, Rgb fill, bool filled)
{
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(radius) || radius < 0)
        return;
    const double ratio = t.image.ratio();
    const double cx = WholePixel(x);
    const double cy = WholePixel(y);
    // At the device pixel ratio the same rule in device pixels, so the ring stays one logical
    // pixel wide.
    const double dcx = (cx + 0.5) * ratio;
    const double dcy = (cy + 0.5) * ratio;
    const double outer = (radius + 0.5) * ratio;
    const double inner = (radius - 0.5) * ratio;
    const double outer2 = outer * outer;
    const double inner2 = inner > 0 ? inner * inner : -1.0;

    const double left = std::max(0.0, std::floor(dcx - outer));
    const double right = std::min<double>(t.image.width() - 1, std::ceil(dcx + outer));
    const double top = std::max(0.0, std::floor(dcy - outer));
    const double bottom = std::min<double>(t.image.height() - 1, std::ceil(dcy + outer));
    if (left > right || top > bottom)
        return;
    for (int row = static_cast<int>(top); row <= static_cast<int>(bottom); ++row) {
        Rgb* pixels = t.image.MutableRow(row);
        const double dy = row + 0.5 - dcy;
        for (int col = static_cast<int>(left); col <= static_cast<int>(right); ++col) {
            const double dx = col + 0.5 - dcx;
            const double d2 = dx * dx + dy * dy;
            if (d2 > outer2)
                continue;
            if (d2 > inner2)
                pixels[col] = ring;
            else if (filled)
                pixels[col] = fill;
        }
    }
}

void RasterText(const RasterTarget& t, double x, double y, std::u16string_view text, const FontDescription& font,
                Rgb colour, TextServices& services)
{
    if (!std::isfinite(x) || !std::isfinite(y))
        return;
    const double px = WholePixel(x);
    const double py = WholePixel(y);
    if (std::abs(px) >= kExactRange || std::abs(py) >= kExactRange)
        return;
    services.Draw(t.image, static_cast<int>(px), static_cast<int>(py), text, font, colour);
}

void RasterImage(const RasterTarget& t, const PixelImage& logical)
{
    if (logical.isNull())
        return;
    const int width = std::min(logical.width(), t.width);
    const int height = std::min(logical.height(), t.height);
    Rgb* const pixels = t.image.MutablePixels();
    const bool oneToOne = t.image.ratio() == 1.0;
    for (int y = 0; y < height; ++y) {
        const Rgb* from = logical.Row(y);
        if (oneToOne) {
            std::copy(from, from + width, pixels + static_cast<ptrdiff_t>(y) * t.image.width());
            continue;
        }
        for (int x = 0; x < width; ++x)
            FillLogicalPixel(t.image, pixels, x, y, from[x]);
    }
}

} // namespace rt
