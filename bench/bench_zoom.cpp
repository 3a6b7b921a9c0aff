// SPDX-License-Identifier: GPL-3.0-or-later
// Changing the classroom zoom of the shown main window with a 45-vertex figure drawn at 100
// positions on the drawing area, against redrawing those 100 positions (100 DrawGraph, yields
// included) on surfaces at the new ratio. The zoom steps through 150, 200, 250 and 300 % and
// back; each change includes the repaint of the whole window.
#include "BenchSupport.h"
#include "platform/core/FileInfo.h"
#include "platform/ui/MsgBox.h"
#include "windows/MainWindow.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <vector>

namespace {

constexpr int kPositions = 100;

// The main window as the program starts, then the full figure drawn at 100 positions, each
// 0.05 units to the right of the one before.
struct ZoomedWindow {
    ZoomedWindow()
    {
        rt::SetMsgBoxResponder([](const rt::MsgBoxRequest&) { return rt::IdOk; });
        window = std::make_unique<MainWindow>(rt::ProgramFolder());
        window->Start();
        Program& program = window->program();
        const Program full = FullFigure();
        program.figure = full.figure;
        program.state.showNames = full.state.showNames;
        program.state.translation = {0.05f, 0, 0};
        window->ShowFigure();
        positions.push_back(program.figure.vertices);
        for (int i = 1; i < kPositions; ++i) {
            window->TranslateAgain(); // one translation, drawn over the earlier positions
            positions.push_back(program.figure.vertices);
        }
        QCoreApplication::processEvents();
    }
    ~ZoomedWindow() { rt::SetMsgBoxResponder({}); }

    std::unique_ptr<MainWindow> window;
    std::vector<std::array<Vertex, kVertexSlots>> positions;
};

// The same 100 positions drawn afresh (100 DrawGraph, yields included) on a session's canvases
// at ratio.
void RedrawPositions(const Program& from, const std::vector<std::array<Vertex, kVertexSlots>>& positions,
                     double ratio)
{
    const std::unique_ptr<Session> session = FullSession();
    Program& program = session->program();
    program = from;
    session->drawingArea().Resize(kDrawingAreaWidth, kDrawingAreaHeight, ratio);
    session->reportPanel().Resize(kReportPanelWidth, kReportPanelHeight, ratio);
    DrawAxes(program.state, session->drawingArea());
    const HeldAction action(*session);
    for (const auto& vertices : positions) {
        program.figure.vertices = vertices;
        Drive(DrawFigure(*session, PositionKind::Step));
    }
    benchmark::DoNotOptimize(session->drawingArea().image().pixels());
}

constexpr double kCycle[] = {1.5, 2.0, 2.5, 3.0, 2.5, 2.0, 1.5, 1.0};

// Both by turns in one loop, so that the ratio holds on a noisy machine.
void BM_ZoomChangeVersusRedraw(benchmark::State& bench)
{
    EnsureApplication();
    ZoomedWindow zoomed;
    const Program redraw = zoomed.window->program();
    using Clock = std::chrono::steady_clock;
    Clock::duration zooming{};
    Clock::duration redrawing{};
    size_t step = 0;
    for (auto _ : bench) {
        const double factor = kCycle[step++ % std::size(kCycle)];
        const auto t0 = Clock::now();
        zoomed.window->SetZoom(factor);
        QCoreApplication::processEvents(); // the window's repaint at its new size
        const auto t1 = Clock::now();
        RedrawPositions(redraw, zoomed.positions, factor);
        const auto t2 = Clock::now();
        zooming += t1 - t0;
        redrawing += t2 - t1;
    }
    const double n = static_cast<double>(bench.iterations());
    bench.counters["zoom_us"] = std::chrono::duration<double, std::micro>(zooming).count() / n;
    bench.counters["redraw_us"] = std::chrono::duration<double, std::micro>(redrawing).count() / n;
    bench.counters["ratio"] = std::chrono::duration<double>(zooming).count()
        / std::max(1e-12, std::chrono::duration<double>(redrawing).count());
}
BENCHMARK(BM_ZoomChangeVersusRedraw)->Unit(benchmark::kMillisecond);

} // namespace
