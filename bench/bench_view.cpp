// SPDX-License-Identifier: GPL-3.0-or-later
// Turning the view: a drag redraws the whole trace, 100 positions of the 45-vertex figure, in
// the turned view, with the hidden edges of its convex solid dashed; against the same redraws
// with every edge solid, by turns in one loop so that the ratio holds on a noisy machine.
#include "BenchSupport.h"
#include "core/actions/TransformationRuns.h"
#include "core/actions/ViewCommands.h"
#include "core/display/ConvexSolid.h"
#include "core/display/FigureDrawing.h"
#include "core/display/Projection.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

constexpr int kPositions = 100;

// The full figure with its first 26 vertices (the ones the wire can name) on a sphere, so that
// its wire's letters make a convex solid, then 100 positions of it turning about z, as the
// rotation's repeat picture draws them.
std::unique_ptr<Session> TraceOfAConvexSolid()
{
    std::unique_ptr<Session> session = FullSession();
    Program& program = session->program();
    constexpr int kNamed = 26;
    const double golden = 3.0 - std::sqrt(5.0);
    for (int i = 0; i < kNamed; ++i) {
        const double z = 1.0 - 2.0 * (i + 0.5) / kNamed;
        const double r = std::sqrt(1.0 - z * z);
        const double a = std::acos(-1.0) * golden * i;
        program.figure.vertices[static_cast<size_t>(i)] = {static_cast<float>(6 * r * std::cos(a)),
                                                            static_cast<float>(6 * r * std::sin(a)),
                                                            static_cast<float>(6 * z)};
    }
    program.figure.TakeSnapshot();
    program.state.rotationAxis = Triple{0, 0, 1};
    program.state.rotationAngle = 3.6f;
    program.state.rotationCount = 1;
    for (int i = 0; i < kPositions; ++i)
        Drive(RepeatRotation(*session));
    return session;
}

void BM_TurningRedrawsTheTraceWithHiddenEdges(benchmark::State& bench)
{
    std::unique_ptr<Session> session = TraceOfAConvexSolid();
    ProgramState& state = session->program().state;
    const std::optional<HiddenEdgeTest> solid =
        HiddenEdgeTest::Of(session->program().figure.vertices, session->program().figure.wire, Projection::Of(state));
    if (!solid || session->lesson().record().size() < kPositions) {
        bench.SkipWithError(solid ? "the trace is short" : "the figure is no convex solid");
        return;
    }
    ChooseViewDirection(*session, ViewDirection::Front);
    if (!HiddenEdgesDashed(*session)) {
        bench.SkipWithError("the turned view draws the hidden edges solid");
        return;
    }
    using Clock = std::chrono::steady_clock;
    Clock::duration hidden{};
    Clock::duration solidEdges{};
    int frames = 0;
    for (auto _ : bench) {
        // One frame of a drag each: with the hidden edges dashed (as the turned view has them),
        // then with every edge solid.
        for (const HiddenEdges edges : {HiddenEdges::ByView, HiddenEdges::Solid}) {
            state.view.hiddenEdges = edges;
            ViewGesture drag(*session);
            const Clock::time_point start = Clock::now();
            drag.Drag(1, 0.5f);
            ReadPixels(*session);
            (edges == HiddenEdges::Solid ? solidEdges : hidden) += Clock::now() - start;
            Drive(drag.End());
        }
        ++frames;
    }
    const double n = frames;
    const double hiddenMs = std::chrono::duration<double, std::milli>(hidden).count() / n;
    const double solidMs = std::chrono::duration<double, std::milli>(solidEdges).count() / n;
    bench.counters["hidden_ms"] = hiddenMs;
    bench.counters["solid_ms"] = solidMs;
    bench.counters["frames_per_s"] = 1000.0 / hiddenMs;
    bench.counters["ratio"] = hiddenMs / std::max(1e-9, solidMs);
}
BENCHMARK(BM_TurningRedrawsTheTraceWithHiddenEdges)->Unit(benchmark::kMillisecond)->Iterations(30);

} // namespace
