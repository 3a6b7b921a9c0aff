// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's first frame shows the first figure whole: nothing of the window is painted
// while start-up draws it, and the busy pointer of that drawing is never shown. A box that
// opens meanwhile ends the hold.
#include "core/drawing/DrawingList.h"
#include "core/model/Program.h"
#include "support/DesktopCanvas.h"
#include "platform/ui/Yield.h"
#include "support/ScriptedMsgBox.h"
#include "windows/FirstFrameHold.h"
#include "windows/MainWindow.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>

#include <gtest/gtest.h>

namespace {

// What the drawing area held at each paint of the window's controls.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(MainWindow& window) : window_(window) { QCoreApplication::instance()->installEventFilter(this); }
    ~PaintWatch() override { QCoreApplication::instance()->removeEventFilter(this); }

    int paints = 0;
    int discsAtFirstPaint = -1;
    int pointerChanges = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            (watched == &window_ || window_.isAncestorOf(static_cast<QWidget*>(watched)))) {
            if (paints++ == 0)
                discsAtFirstPaint = Discs();
        }
        return false;
    }

private:
    int Discs() const
    {
        const rt::DrawingList& drawing = window_.drawingArea().drawing();
        int discs = 0;
        for (int i = 0; i < drawing.size(); ++i)
            discs += drawing.at(i).kind == rt::DrawingOp::Kind::Disc;
        return discs;
    }

    MainWindow& window_;
};

void RunEventsUntil(const std::function<bool()>& done)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

TEST(FirstFrame, TheFirstPaintOfTheMainWindowShowsTheFirstFigureWhole)
{
    ScriptedMsgBox boxes;
    MainWindow window(qEnvironmentVariable("FIGURAN_DATA"));
    const Program& program = window.program();
    window.SetEndAction([] {});
    PaintWatch watch(window);
    int busyShown = 0;
    rt::SetYieldObserver([&] { busyShown += QGuiApplication::overrideCursor() != nullptr; });
    window.Start();
    rt::SetYieldObserver({});

    EXPECT_EQ(watch.paints, 0) << "the window was painted while its first figure was drawn";
    EXPECT_EQ(busyShown, 0) << "the busy pointer showed before the first frame";
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(window.updatesEnabled());
    RunEventsUntil([&] { return watch.paints > 0; });
    ASSERT_GT(watch.paints, 0);
    // The cube: eight vertices, each with its circle.
    EXPECT_EQ(watch.discsAtFirstPaint, program.figure.vertexCount);
    EXPECT_GT(program.figure.vertexCount, 0);
}

TEST(FirstFrame, AWindowThatOpensDuringTheHoldEndsIt)
{
    QWidget window;
    window.resize(100, 100);
    FirstFrameHold hold(window);
    window.show();
    EXPECT_FALSE(window.updatesEnabled());
    rt::SetMousePointer(rt::PointerBusy);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    QDialog box(&window);
    box.show();
    EXPECT_TRUE(window.updatesEnabled());
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    rt::SetMousePointer(rt::PointerDefault);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    // Ended once; the end of the hold changes nothing more.
    hold.Release();
    EXPECT_TRUE(window.updatesEnabled());
}

} // namespace
