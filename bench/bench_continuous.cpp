// SPDX-License-Identifier: GPL-3.0-or-later
// The continuous transformation "RS" over 45 vertices with drawing, at 100, 1,000 and 10,000
// passes, against the floor of one pass's parts: one DrawGraph plus one rotation and one
// scaling. The scaling mirrors x (-1, 1, 1), so the figure keeps its size over any number of
// passes instead of shrinking to a point.
#include "BenchSupport.h"
#include "core/actions/ContinuousDialog.h"
#include "core/runtime/BasicNumbers.h"
#include "core/model/Transformations.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

// The continuous dialog's fields for "RS" over passes, the scaling mirroring x.
ContinuousFields RsFields(Session& session, int passes)
{
    ContinuousFields fields = OpenContinuousDialog(session);
    fields.passes = rt::Str(passes);
    fields.scaleFactors = {u"-1", u"1", u"1"};
    return fields;
}

// Reads the pixels after every pass's drawing, as the drawing area's paint would.
class PixelReader : public PointerFollower {
public:
    explicit PixelReader(Session& session) : session_(session) {}
    void FigureDrawn() override { ReadPixels(session_); }

private:
    Session& session_;
};

struct Passes {
    Passes() : session(FullSession()), reader(*session) { session->SetObserver(&reader); }
    ~Passes() { session->SetObserver(nullptr); }

    // The 実行 of the continuous dialog; all of one action held open, so that no undo
    // snapshot of the growing trace is taken.
    void Run(int passes) { Drive(ContinuousRun(*session, RsFields(*session, passes))); }

    std::unique_ptr<Session> session;
    PixelReader reader;
    HeldAction action{*session};
};

void BM_ContinuousRS(benchmark::State& bench)
{
    Passes run;
    const int passes = static_cast<int>(bench.range(0));
    std::chrono::steady_clock::duration total{};
    for (auto _ : bench) {
        const auto t0 = std::chrono::steady_clock::now();
        run.Run(passes);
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
    Passes run;
    Program& program = run.session->program();
    using Clock = std::chrono::steady_clock;
    Clock::duration passes{};
    Clock::duration parts{};
    for (auto _ : bench) {
        const auto t0 = Clock::now();
        run.Run(1000);
        const auto t1 = Clock::now();
        for (int i = 0; i < 1000; ++i) {
            RotateAboutAxis(program, program.state.rotationAngle, program.state.rotationAxis);
            Scale(program);
            DrawGraphAndPixels(*run.session);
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
