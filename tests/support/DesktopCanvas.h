// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Canvases as the desktop makes them (the core's canvas, text in the desktop's fonts), the
// drawing area and the report panel set up as the main window's session sets them up, the
// figure drawn on a canvas as the classic DrawGraph draws it there, and pixels read as the
// toolkit's colours and images. For the tests of the desktop that look at pixels.
#include "core/display/Axes.h"
#include "core/display/CanvasSetup.h"
#include "core/display/FigureDrawing.h"
#include "core/drawing/Canvas.h"
#include "core/model/Program.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Palette.h"
#include "platform/ui/QtText.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

namespace desktop {

// A canvas of size logical pixels at ratio, its text drawn by the desktop.
inline rt::Canvas NewCanvas(QSize size = QSize(1, 1), qreal ratio = 1.0)
{
    return rt::Canvas(std::make_shared<rt::QtTextServices>(), size.width(), size.height(), ratio);
}

inline const QSize kDrawingAreaSize{kDrawingAreaWidth, kDrawingAreaHeight};
inline const QSize kReportPanelSize{kReportPanelWidth, kReportPanelHeight};

// The main window's two canvases, cleared, at ratio.
inline rt::Canvas NewDrawingArea(qreal ratio = 1.0)
{
    rt::Canvas canvas = NewCanvas(kDrawingAreaSize, ratio);
    ConfigureDrawingArea(canvas, rt::DesktopSystemColours());
    return canvas;
}

inline rt::Canvas NewReportPanel(qreal ratio = 1.0)
{
    rt::Canvas canvas = NewCanvas(kReportPanelSize, ratio);
    ConfigureReportPanel(canvas, rt::DesktopSystemColours());
    return canvas;
}

inline QSize SizeOf(const rt::Canvas& canvas)
{
    return QSize(canvas.width(), canvas.height());
}

// The canvas's picture: a view of its device pixels.
inline QImage ImageOf(const rt::Canvas& canvas)
{
    return rt::ImageView(canvas.image());
}

inline bool SameImage(const rt::Canvas& a, const rt::Canvas& b)
{
    return ImageOf(a) == ImageOf(b);
}

// The colour at a logical pixel; an invalid colour off the canvas.
inline QColor PixelAt(const rt::Canvas& canvas, int x, int y)
{
    const std::optional<rt::Rgb> pixel = canvas.PixelAt(x, y);
    return pixel ? QColor::fromRgb(*pixel) : QColor();
}

inline QColor BackColour(const rt::Canvas& canvas)
{
    return QColor::fromRgb(canvas.backColor);
}

// The whole pixel a float coordinate lands on.
inline QPoint Whole(float x, float y)
{
    return QPoint(static_cast<int>(std::nearbyint(x)), static_cast<int>(std::nearbyint(y)));
}

// Logical pixels of exactly this colour inside rect (the whole canvas for a null one).
inline std::vector<QPoint> PixelsOfColour(const rt::Canvas& canvas, const QColor& colour, QRect rect = {})
{
    if (rect.isNull())
        rect = QRect(QPoint(0, 0), SizeOf(canvas));
    std::vector<QPoint> found;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (PixelAt(canvas, x, y) == colour)
                found.emplace_back(x, y);
    return found;
}

// The figure over what area shows, as the classic DrawGraph draws it there: the pen pass, the
// names when the state shows them, the circles when asked for; hidden edges dashed when the
// state's view dashes them.
inline void DrawFigureOn(rt::Canvas& area, const Program& program, bool circles)
{
    const FigureStore& figure = program.figure;
    PenPass pen(figure.wire, figure.vertices);
    const std::optional<HiddenEdgeTest> hidden =
        HiddenEdgesOf(program.state, Projection::Of(program.state), figure.vertices, figure.wire);
    if (hidden)
        pen.DashHiddenEdges(&*hidden);
    while (!pen.done())
        pen.Step(program.state, area, FigureLineColour());
    if (program.state.showNames != 0)
        DrawNames(figure.vertexCount, figure.vertices, program.state, area, VertexNameColour(),
                  [](int vertex, int) { return VertexName(vertex); }, 0);
    if (circles)
        DrawCircles(figure.vertexCount, figure.vertices, program.state, area);
}

// The drawing area as a fresh clear to the axes followed by DrawGraph leaves it.
inline rt::Canvas FreshDrawing(const Program& program, bool circles, qreal ratio = 1.0)
{
    rt::Canvas area = NewDrawingArea(ratio);
    DrawAxes(program.state, area);
    DrawFigureOn(area, program, circles);
    return area;
}

} // namespace desktop
