// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a canvas back in the tests: its logical pixels, the pixels of a colour or of any ink
// within a box, and the box that holds all of its ink. Link core_drawing to use it.
#include "core/drawing/Canvas.h"
#include "core/drawing/Colour.h"

#include <algorithm>
#include <cmath>
#include <compare>
#include <ostream>
#include <set>

namespace coretest {

struct Pixel {
    int x = 0;
    int y = 0;
    friend auto operator<=>(const Pixel&, const Pixel&) = default;
};

inline std::ostream& operator<<(std::ostream& os, const Pixel& p)
{
    return os << '(' << p.x << ", " << p.y << ')';
}

// The whole pixel a float coordinate lands on.
inline Pixel Whole(float x, float y)
{
    return Pixel{static_cast<int>(std::nearbyint(x)), static_cast<int>(std::nearbyint(y))};
}

// A box of logical pixels, both edges included.
struct Bounds {
    int left = 0;
    int top = 0;
    int right = -1;
    int bottom = -1;
    bool isNull() const { return right < left; }
    bool Contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

// The box of width x height pixels whose top-left pixel is (x, y).
constexpr Bounds Box(int x, int y, int width, int height)
{
    return Bounds{x, y, x + width - 1, y + height - 1};
}

// The whole canvas.
inline Bounds WholeCanvas(const rt::Canvas& c)
{
    return Box(0, 0, c.width(), c.height());
}

// Logical pixels inside area that differ from the back colour.
inline std::set<Pixel> InkSet(const rt::Canvas& c, Bounds area)
{
    std::set<Pixel> set;
    for (int y = std::max(area.top, 0); y <= std::min(area.bottom, c.height() - 1); ++y)
        for (int x = std::max(area.left, 0); x <= std::min(area.right, c.width() - 1); ++x)
            if (c.PixelAt(x, y) != c.backColor)
                set.insert(Pixel{x, y});
    return set;
}

inline std::set<Pixel> InkSet(const rt::Canvas& c)
{
    return InkSet(c, WholeCanvas(c));
}

inline int InkCount(const rt::Canvas& c, Bounds area)
{
    return static_cast<int>(InkSet(c, area).size());
}

// Logical pixels of exactly this colour inside area.
inline std::set<Pixel> PixelsOfColour(const rt::Canvas& c, rt::Rgb colour, Bounds area)
{
    std::set<Pixel> set;
    for (int y = std::max(area.top, 0); y <= std::min(area.bottom, c.height() - 1); ++y)
        for (int x = std::max(area.left, 0); x <= std::min(area.right, c.width() - 1); ++x)
            if (c.PixelAt(x, y) == colour)
                set.insert(Pixel{x, y});
    return set;
}

inline std::set<Pixel> PixelsOfColour(const rt::Canvas& c, rt::Rgb colour)
{
    return PixelsOfColour(c, colour, WholeCanvas(c));
}

// Bounding box of the pixels that differ from the back colour (null when there are none).
inline Bounds InkBounds(const rt::Canvas& c)
{
    Bounds b;
    bool any = false;
    for (const Pixel& p : InkSet(c)) {
        if (!any) {
            b = Bounds{p.x, p.y, p.x, p.y};
            any = true;
        }
        b.left = std::min(b.left, p.x);
        b.top = std::min(b.top, p.y);
        b.right = std::max(b.right, p.x);
        b.bottom = std::max(b.bottom, p.y);
    }
    return b;
}

inline bool SameImage(const rt::Canvas& a, const rt::Canvas& b)
{
    return a.image() == b.image();
}

} // namespace coretest
