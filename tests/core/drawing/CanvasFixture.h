// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Canvases with the fake text services, a small scene of every kind of operation, and pixel
// helpers for the drawing tests.
#include "core/drawing/Canvas.h"
#include "core/drawing/Colour.h"
#include "support/CanvasPixels.h"
#include "support/FakeText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <compare>
#include <memory>
#include <ostream>
#include <set>
#include <string>

namespace coretest {

// The size of the drawing area.
constexpr int kAreaWidth = 323;
constexpr int kAreaHeight = 299;

inline rt::Canvas WhiteCanvas(int width = 40, int height = 30, double ratio = 1.0,
                              std::shared_ptr<FakeText> text = NewFakeText())
{
    rt::Canvas c(std::move(text), width, height, ratio);
    c.backColor = rt::kWhite;
    c.Cls();
    return c;
}

// The drawing area's fonts: "System" 13.5 pt bold, as the drawing area prints.
inline rt::FontDescription AreaFont()
{
    return rt::FontDescription{u"System", 13.5, true};
}

// Axes, a dotted line, a wire of lines, points, and at each vertex its name or a filled disc:
// every kind of operation a figure draws, at places a figure has them.
inline void DrawScene(rt::Canvas& c, bool names = true)
{
    c.SetFont(AreaFont());
    c.drawStyle = 0;
    c.Line(0, 160.5f, 322, 160.5f, rt::PaletteRgb(12));
    c.Line(161, 0, 161, 298, rt::PaletteRgb(12));
    c.drawStyle = 2;
    c.Line(20.3f, 280.7f, 300.2f, 15.4f, rt::PaletteRgb(1));
    c.drawStyle = 0;
    constexpr float kX[] = {80.4f, 211.5f, 250.2f, 120.8f};
    constexpr float kY[] = {220.6f, 240.5f, 90.3f, 60.7f};
    c.currentX = kX[3];
    c.currentY = kY[3];
    for (int i = 0; i < 4; ++i)
        c.LineTo(kX[i], kY[i], rt::PaletteRgb(0));
    for (int i = 0; i < 4; ++i) {
        if (names) {
            c.foreColor = rt::PaletteRgb(0);
            c.currentX = kX[i] + 4;
            c.currentY = kY[i] - 18;
            c.Print(std::u16string(1, static_cast<char16_t>(u'A' + i)));
        } else {
            c.fillStyle = 0;
            c.fillColor = rt::PaletteRgb(14);
            c.Circle(kX[i], kY[i], 3, rt::PaletteRgb(4));
        }
    }
    c.foreColor = rt::PaletteRgb(9);
    c.PSet(30.5f, 30.5f);
    c.PSet(292.2f, 268.8f);
}

inline rt::Canvas SceneAt(double ratio, bool names = true, std::shared_ptr<FakeText> text = NewFakeText())
{
    rt::Canvas c = WhiteCanvas(kAreaWidth, kAreaHeight, ratio, std::move(text));
    DrawScene(c, names);
    return c;
}

} // namespace coretest
