// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A session whose drawing area shows the axes, with a canvas beside it to draw what a test
// expects, and an observer that keeps the mouse pointer as the runs set it.
#include "SessionFixture.h"

#include "core/actions/FigureRuns.h"
#include "core/display/Axes.h"
#include "core/display/Projection.h"
#include "support/CanvasPixels.h"

#include <vector>

namespace coretest {

struct PointerObserver : SessionObserver {
    void PointerChanged(bool isBusy) override
    {
        busy = isBusy;
        changes.push_back(isBusy);
    }
    void FigureDrawn() override { ++drawn; }

    bool busy = false;
    std::vector<bool> changes;
    int drawn = 0;
};

class FigureRunsTest : public SessionTest {
protected:
    FigureRunsTest()
    {
        session.SetObserver(&observer);
        DrawAxes(State(), Area());
        DrawAxes(State(), expected);
    }

    ProgramState& State() { return session.program().state; }
    FigureStore& Figure() { return session.program().figure; }
    rt::Canvas& Area() { return session.drawingArea(); }
    rt::Canvas& Panel() { return session.reportPanel(); }

    // DrawGraph: the figure drawn over what the drawing area shows, every step taken.
    void Draw() { script.Take(DrawFigure(session, PositionKind::Display)); }

    PixelPoint PixelOf(int vertex)
    {
        return Projection::Of(State()).Pixel(Figure().vertices[static_cast<size_t>(vertex)]);
    }
    Pixel WholePixelOf(int vertex)
    {
        const PixelPoint p = PixelOf(vertex);
        return Whole(p.x, p.y);
    }

    void ExpectPoint(int vertex)
    {
        const PixelPoint p = PixelOf(vertex);
        expected.foreColor = rt::PaletteRgb(0);
        expected.PSet(p.x, p.y);
    }

    void ExpectLine(int from, int to)
    {
        const PixelPoint a = PixelOf(from);
        const PixelPoint b = PixelOf(to);
        expected.Line(a.x, a.y, b.x, b.y, rt::PaletteRgb(0));
    }

    // Of 19 points spread along the straight segment between two vertices, how many have a
    // black pixel of the pen at most one pixel away (the labels' boxes of the fake text are
    // black too: what the axes alone ink black does not count).
    int BlackBetween(int from, int to)
    {
        const rt::Rgb black = rt::PaletteRgb(0);
        rt::Canvas axes = DrawingAreaLike(session);
        DrawAxes(State(), axes);
        const PixelPoint a = PixelOf(from);
        const PixelPoint b = PixelOf(to);
        int count = 0;
        for (int i = 1; i < 20; ++i) {
            const double t = i / 20.0;
            const Pixel c = Whole(static_cast<float>(a.x + (b.x - a.x) * t), static_cast<float>(a.y + (b.y - a.y) * t));
            bool pen = false;
            for (const Pixel& p : PixelsOfColour(Area(), black, Box(c.x - 1, c.y - 1, 3, 3)))
                pen = pen || axes.PixelAt(p.x, p.y) != black;
            if (pen)
                ++count;
        }
        return count;
    }

    PointerObserver observer;
    rt::Canvas expected = DrawingAreaLike(session);
};

} // namespace coretest
