// SPDX-License-Identifier: GPL-3.0-or-later
// The widget that shows a canvas it does not own: it paints the canvas's image, makes the canvas
// follow its own size and zoom, and repaints at most once a frame however often the canvas
// changes, the last change included.
#include "support/DesktopCanvas.h"

#include "platform/ui/SurfaceWidget.h"
#include "platform/ui/Yield.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>

#include <cmath>

#include <gtest/gtest.h>

namespace {

using namespace desktop;

class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

void RunEventsFor(int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

TEST(SurfaceWidget, ShowsTheSurfaceImageAndFollowsItsSize)
{
    rt::Canvas canvas = NewDrawingArea();
    rt::SurfaceWidget widget;
    widget.resize(kDrawingAreaSize);
    widget.SetCanvas(&canvas);
    canvas.Line(0, 0, 100, 100, rt::PaletteRgb(12));
    const QImage shot = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shot.pixelColor(50, 50), rt::PaletteColour(12));
    EXPECT_EQ(shot.pixelColor(60, 50), BackColour(canvas));

    widget.show();
    widget.resize(400, 320);
    QCoreApplication::processEvents();
    EXPECT_EQ(SizeOf(canvas), QSize(400, 320));
    EXPECT_EQ(PixelAt(canvas, 50, 50), rt::PaletteColour(12));
}

TEST(SurfaceWidget, ZoomedItIsTheFactorTimesLargerAndItsSurfaceRendersTheSamePictureAtTheFactor)
{
    rt::Canvas canvas = NewDrawingArea();
    rt::SurfaceWidget widget; // hidden: the canvas is ready before the widget hears of its size
    widget.resize(kDrawingAreaSize);
    widget.SetCanvas(&canvas);
    canvas.Line(10, 20, 100, 20, rt::PaletteRgb(12));
    const QImage design = ImageOf(canvas);
    for (double f : {2.0, 1.5, 3.0}) {
        const QSize size(static_cast<int>(std::lround(kDrawingAreaSize.width() * f)),
                         static_cast<int>(std::lround(kDrawingAreaSize.height() * f)));
        widget.SetZoom(f, QRect(QPoint(7, 9), size));
        EXPECT_EQ(widget.geometry(), QRect(QPoint(7, 9), size));
        EXPECT_EQ(SizeOf(canvas), kDrawingAreaSize);
        EXPECT_EQ(canvas.ratio(), f * widget.devicePixelRatioF());
        EXPECT_EQ(PixelAt(canvas, 50, 20), rt::PaletteColour(12));
        EXPECT_EQ(PixelAt(canvas, 50, 21), BackColour(canvas));
        // Shown device pixel for device pixel: the line is f device rows thick.
        const QImage shot = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(shot.size(), size * widget.devicePixelRatioF());
        const int top = static_cast<int>(std::floor(20 * f));
        const int below = static_cast<int>(std::floor(21 * f));
        for (int row = top; row < below; ++row)
            EXPECT_EQ(shot.pixelColor(static_cast<int>(50 * f), row), rt::PaletteColour(12)) << f << " row " << row;
        EXPECT_EQ(shot.pixelColor(static_cast<int>(50 * f), below), BackColour(canvas)) << f;
    }
    widget.SetZoom(1.0, QRect(QPoint(0, 0), kDrawingAreaSize));
    EXPECT_TRUE(ImageOf(canvas) == design);
}

TEST(SurfaceWidget, RepaintsCoalesceAndTheLastChangeIsShown)
{
    rt::Canvas canvas = NewDrawingArea();
    rt::SurfaceWidget widget;
    widget.resize(kDrawingAreaSize);
    widget.SetCanvas(&canvas);
    widget.show();
    RunEventsFor(50);
    PaintCounter counter;
    widget.installEventFilter(&counter);

    constexpr int kChanges = 400;
    for (int i = 0; i < kChanges; ++i) {
        canvas.PSet(static_cast<float>(i % 300), 10);
        rt::DoEvents();
    }
    const int duringChanges = counter.paints;
    RunEventsFor(60);
    EXPECT_LT(duringChanges, kChanges / 2);
    // A repaint follows the last change.
    EXPECT_GT(counter.paints, duringChanges);

    // Nothing changes: no more repaints.
    const int settled = counter.paints;
    RunEventsFor(60);
    EXPECT_EQ(counter.paints, settled);
}

} // namespace

TEST(SurfaceWidget, LastChangeOfADrawingIsShownWhenTheLoopGoesIdle)
{
    rt::Canvas canvas = NewDrawingArea();
    rt::SurfaceWidget widget;
    widget.resize(kDrawingAreaSize);
    widget.SetCanvas(&canvas);
    widget.show();
    RunEventsFor(50);
    PaintCounter counter;
    widget.installEventFilter(&counter);

    // A drawing: the first change repaints at once, the later ones wait for their frame.
    for (int i = 0; i < 20; ++i) {
        canvas.PSet(static_cast<float>(i), 20);
        rt::DoEvents();
    }
    const int duringDrawing = counter.paints;
    // The drawing is over and the loop is about to wait for input: the last change is shown.
    emit QAbstractEventDispatcher::instance()->aboutToBlock();
    QCoreApplication::processEvents();
    EXPECT_GT(counter.paints, duringDrawing);
    EXPECT_EQ(widget.grab().toImage().pixelColor(19, 20), QColor::fromRgb(canvas.foreColor));
}
