// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A program with its two surfaces set up as the main window sets them up, and small pixel
// helpers for the display tests.
#include "display/FigureDrawing.h"
#include "display/SurfaceSetup.h"
#include "model/Program.h"
#include "platform/ui/Palette.h"
#include "platform/ui/Surface.h"
#include "platform/ui/Yield.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <vector>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

// Removes the yield observer however a test ends.
struct YieldObserverScope {
    explicit YieldObserverScope(std::function<void()> observer) { rt::SetYieldObserver(std::move(observer)); }
    ~YieldObserverScope() { rt::SetYieldObserver({}); }
    YieldObserverScope(const YieldObserverScope&) = delete;
    YieldObserverScope& operator=(const YieldObserverScope&) = delete;
};

class DisplayTest : public ::testing::Test {
protected:
    DisplayTest()
    {
        InitGlobalState(program.state);
        ConfigureCood(cood);
        ConfigureShiki(shiki);
    }

    DrawingContext Context()
    {
        return DrawingContext{program, cood, shiki, [this] { return circlesOn; }};
    }

    void SetFigure(std::initializer_list<Vertex> points, const QString& wire)
    {
        int i = 0;
        for (const Vertex& v : points)
            program.figure.vertices[static_cast<size_t>(i++)] = v;
        program.figure.vertexCount = static_cast<int16_t>(i);
        program.figure.wire = wire;
    }

    QPointF PixelOf(int vertex) const;

    Program program;
    rt::Surface cood;
    rt::Surface shiki;
    bool circlesOn = true;
};

// The whole pixel a float coordinate lands on.
inline QPoint Whole(float x, float y)
{
    return QPoint(static_cast<int>(std::nearbyint(x)), static_cast<int>(std::nearbyint(y)));
}

inline bool SameImage(const rt::Surface& a, const rt::Surface& b)
{
    return a.image() == b.image();
}

// Logical pixels of exactly this colour inside rect.
inline std::vector<QPoint> PixelsOfColour(const rt::Surface& s, const QColor& colour, QRect rect = {})
{
    if (rect.isNull())
        rect = QRect(QPoint(0, 0), s.size());
    std::vector<QPoint> found;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (s.PixelAt(x, y) == colour)
                found.emplace_back(x, y);
    return found;
}

// Pixels that differ from the back colour inside rect.
inline int InkCount(const rt::Surface& s, QRect rect)
{
    int n = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (s.PixelAt(x, y).isValid() && s.PixelAt(x, y) != s.backColor)
                ++n;
    return n;
}

// Bounding box of the pixels that differ from the back colour (null when there are none).
inline QRect InkBounds(const rt::Surface& s)
{
    QRect bounds;
    for (int y = 0; y < s.size().height(); ++y)
        for (int x = 0; x < s.size().width(); ++x)
            if (s.PixelAt(x, y) != s.backColor)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}
