// SPDX-License-Identifier: GPL-3.0-or-later
// DrawGraph of a full figure, against the floor of the same strokes drawn straight into a
// QImage with QPainter.
#include "BenchSupport.h"
#include "core/display/Projection.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/SurfaceWidget.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>

namespace {

// The floor: the same points, lines, letters and circles in one QPainter pass.
struct Floor {
    // Everything that can be worked out beforehand is done here: the projection, the font and the
    // wire's conversion to a QString. Draw then spends its time on painting alone. The program is
    // only read during construction, so it may be a temporary.
    explicit Floor(const Program& program)
    {
        image = QImage(QSize(kDrawingAreaWidth, kDrawingAreaHeight), QImage::Format_RGB32);
        image.fill(Qt::white);
        font = rt::ClassicFont(QStringLiteral("System"), 13.5, true);
        const Projection view = Projection::Of(program.state);
        // All slots are projected, not just the first vertexCount, because Draw looks a wire
        // letter up by its slot without checking it against count.
        for (int i = 0; i < kVertexSlots; ++i) {
            const PixelPoint at = view.Pixel(program.figure.vertices[static_cast<size_t>(i)]);
            px[i] = at.x;
            py[i] = at.y;
        }
        wire = ToQString(program.figure.wire);
        count = program.figure.vertexCount;
    }

    // Paints over the image that the constructor filled with white; the fill is not repeated, so
    // it is no part of the measured time.
    void Draw()
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, false);
        // A pen of width 0 is cosmetic in Qt: one pixel wide under any transform.
        painter.setPen(QPen(rt::PaletteColour(0), 0));
        QPointF current;
        QChar mode = QLatin1Char('@');
        // The wire is read as a small pen language: a letter A to Z names a vertex, any other
        // character sets the mode for the letters after it. For "@A-B", '@' makes A a single
        // point, then '-' draws a line from A to B.
        for (const QChar c : wire) {
            if (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) {
                const int v = c.unicode() - 'A';
                // Rounds to whole pixels; in the default rounding mode a half goes to the even
                // neighbour, so 2.5 becomes 2.
                const QPointF p(std::nearbyint(px[v]), std::nearbyint(py[v]));
                if (mode == QLatin1Char('@'))
                    painter.drawPoint(p);
                else if (mode == QLatin1Char('-'))
                    painter.drawLine(current, p);
                // Updated in every mode, so that the next '-' starts from the vertex last named.
                current = p;
            } else {
                mode = c;
            }
        }
        painter.setFont(font);
        painter.setPen(rt::PaletteColour(9));
        // drawText places the baseline at the given point; adding the ascent puts the top of the
        // letter at the vertex instead.
        const int ascent = QFontMetrics(font).ascent();
        for (int i = 0; i < count; ++i)
            painter.drawText(QPointF(std::nearbyint(px[i]), std::nearbyint(py[i]) + ascent), QString(QChar(65 + i)));
        for (int i = 0; i < count; ++i) {
            // Colour indices run from 0 to 14 and then repeat: vertex 14 takes 14, vertex 15 takes
            // 0 again.
            const QColor colour = rt::PaletteColour(i % 15);
            painter.setPen(QPen(colour, 0));
            painter.setBrush(colour);
            painter.drawEllipse(QPointF(std::nearbyint(px[i]), std::nearbyint(py[i])), 3, 3);
        }
    }

    QImage image;
    QFont font;
    float px[kVertexSlots]{};
    float py[kVertexSlots]{};
    QString wire;
    int count = 0;
};

// Every drawing below is part of one user action held open, as the drawings of one 実行 are:
// the lesson records each position, and no undo snapshot is taken per drawing.
void BM_DrawGraph45(benchmark::State& bench)
{
    const std::unique_ptr<Session> session = FullSession();
    // Declared after the session, so it is destroyed first, while the session it refers to still
    // exists.
    const HeldAction action(*session);
    for (auto _ : bench) {
        DrawGraphAndPixels(*session);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DrawGraph45)->Unit(benchmark::kMicrosecond);

// The same on the two widgets of a shown window, repaints included.
void BM_DrawGraph45OnShownWidgets(benchmark::State& bench)
{
    const std::unique_ptr<Session> session = FullSession();
    QWidget window;
    auto* drawingArea = new rt::SurfaceWidget(&window);
    auto* reportPanel = new rt::SurfaceWidget(&window);
    reportPanel->setGeometry(QRect(0, 0, kReportPanelWidth, kReportPanelHeight));
    // The drawing area starts where the report panel ends, so the two widgets do not overlap and
    // the window's height is the sum of theirs.
    drawingArea->setGeometry(QRect(0, kReportPanelHeight, kDrawingAreaWidth, kDrawingAreaHeight));
    drawingArea->SetCanvas(&session->drawingArea());
    reportPanel->SetCanvas(&session->reportPanel());
    window.resize(kDrawingAreaWidth, kReportPanelHeight + kDrawingAreaHeight);
    window.show();
    // Lets the events that showing the window has queued run before the timing starts.
    QCoreApplication::processEvents();
    const HeldAction action(*session);
    for (auto _ : bench) {
        // ReadPixels is not called here: the paints of the widgets are what read the canvases.
        Drive(DrawFigure(*session, PositionKind::Step));
        benchmark::ClobberMemory();
    }
    // The canvases belong to the session, so the widgets let go of them before the locals are
    // destroyed.
    drawingArea->SetCanvas(nullptr);
    reportPanel->SetCanvas(nullptr);
}
BENCHMARK(BM_DrawGraph45OnShownWidgets)->Unit(benchmark::kMicrosecond);

void BM_DrawGraph45Floor(benchmark::State& bench)
{
    // No session is made here to create the application, and the floor's font needs one.
    EnsureApplication();
    Floor floor(FullFigure());
    for (auto _ : bench) {
        floor.Draw();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DrawGraph45Floor)->Unit(benchmark::kMicrosecond);

// Both by turns in one loop, so that the ratio holds on a noisy machine.
void BM_DrawGraph45VersusFloor(benchmark::State& bench)
{
    const std::unique_ptr<Session> session = FullSession();
    const HeldAction action(*session);
    // Built from the session's own program, so both sides draw the same figure in the same view.
    Floor floor(session->program());
    using Clock = std::chrono::steady_clock;
    Clock::duration drawing{};
    Clock::duration floorTime{};
    for (auto _ : bench) {
        const auto t0 = Clock::now();
        DrawGraphAndPixels(*session);
        // One reading ends the first span and starts the second, so no time falls between them.
        const auto t1 = Clock::now();
        floor.Draw();
        const auto t2 = Clock::now();
        drawing += t1 - t0;
        floorTime += t2 - t1;
        benchmark::ClobberMemory();
    }
    const double n = static_cast<double>(bench.iterations());
    bench.counters["drawgraph_us"] = std::chrono::duration<double, std::micro>(drawing).count() / n;
    bench.counters["floor_us"] = std::chrono::duration<double, std::micro>(floorTime).count() / n;
    // Above 1 when the program's drawing is slower: 600 us against 200 us gives 3. The lower bound
    // keeps the divisor from being zero.
    bench.counters["ratio"] = std::chrono::duration<double>(drawing).count()
        / std::max(1e-12, std::chrono::duration<double>(floorTime).count());
}
BENCHMARK(BM_DrawGraph45VersusFloor)->Unit(benchmark::kMicrosecond);

} // namespace
