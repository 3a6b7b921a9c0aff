// SPDX-License-Identifier: GPL-3.0-or-later
// The continuous transformation "RS" over 45 vertices with drawing, at 100, 1,000 and 10,000
// passes, against the floor of one pass's parts: one DrawGraph plus one rotation and one
// scaling. The scaling mirrors x (-1, 1, 1), so the figure keeps its size over any number of
// passes instead of shrinking to a point.
#include "BenchSupport.h"
#include "display/Axes.h"
#include "display/FigureDrawing.h"
#include "display/SurfaceSetup.h"
#include "model/ContinuousTransform.h"
#include "model/Transformations.h"
#include "platform/ui/Surface.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

struct Run {
    Run() : program(FullFigure())
    {
        ConfigureCood(cood);
        ConfigureShiki(shiki);
        program.state.cmd = QStringLiteral("RS");
        program.state.bairitsu = {-1, 1, 1};
        ClearCanvas(program.state, cood);
    }
    DrawingContext Context() { return {program, cood, shiki, [] { return true; }}; }

    Program program;
    rt::Surface cood;
    rt::Surface shiki;
};

void BM_ContinuousRS(benchmark::State& bench)
{
    EnsureApplication();
    Run run;
    run.program.state.nRepeat = static_cast<int16_t>(bench.range(0));
    const DrawingContext context = run.Context();
    std::chrono::steady_clock::duration total{};
    for (auto _ : bench) {
        const auto t0 = std::chrono::steady_clock::now();
        DrawRepeat(run.program, {[&] { DrawGraphAndPixels(context); }, {}});
        total += std::chrono::steady_clock::now() - t0;
        benchmark::ClobberMemory();
    }
    bench.counters["us_per_pass"] = std::chrono::duration<double, std::micro>(total).count()
        / (static_cast<double>(bench.iterations()) * static_cast<double>(bench.range(0)));
}
BENCHMARK(BM_ContinuousRS)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// One pass's parts and a run of 1,000 passes by turns, so the ratio holds on a noisy machine.
void BM_ContinuousRSVersusParts(benchmark::State& bench)
{
    EnsureApplication();
    Run run;
    run.program.state.nRepeat = 1000;
    const DrawingContext context = run.Context();
    using Clock = std::chrono::steady_clock;
    Clock::duration passes{};
    Clock::duration parts{};
    for (auto _ : bench) {
        const auto t0 = Clock::now();
        DrawRepeat(run.program, {[&] { DrawGraphAndPixels(context); }, {}});
        const auto t1 = Clock::now();
        for (int i = 0; i < 1000; ++i) {
            RotateAboutAxis(run.program, run.program.state.rAngle, run.program.state.rAxis);
            Kakudai(run.program);
            DrawGraphAndPixels(context);
        }
        const auto t2 = Clock::now();
        passes += t1 - t0;
        parts += t2 - t1;
    }
    const double n = static_cast<double>(bench.iterations()) * 1000;
    bench.counters["pass_us"] = std::chrono::duration<double, std::micro>(passes).count() / n;
    bench.counters["parts_us"] = std::chrono::duration<double, std::micro>(parts).count() / n;
    bench.counters["ratio"] = std::chrono::duration<double>(passes).count()
        / std::max(1e-12, std::chrono::duration<double>(parts).count());
}
BENCHMARK(BM_ContinuousRSVersusParts)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
