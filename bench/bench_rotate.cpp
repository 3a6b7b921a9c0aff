// SPDX-License-Identifier: GPL-3.0-or-later
// The transformations over a full figure of 45 vertices.
#include "core/model/Program.h"
#include "core/model/ProgramState.h"
#include "core/model/Transformations.h"

#include <benchmark/benchmark.h>

namespace {

// Needs neither a session nor an application, as nothing is drawn. Vertex 8, for example, becomes
// (4, 2, 1.25).
Program FullFigure()
{
    Program program;
    InitialiseState(program.state);
    for (int i = 0; i < kMaxVertices; ++i)
        program.figure.vertices[i] = {i * 0.5f, 10.0f - i, (i % 7) * 1.25f};
    program.figure.vertexCount = kMaxVertices;
    return program;
}

void BM_RotateAboutAxis45(benchmark::State& bench)
{
    Program program = FullFigure();
    // Not of unit length: it is about 3.74 long.
    const Triple axis{1, 2, 3};
    for (auto _ : bench) {
        benchmark::DoNotOptimize(RotateAboutAxis(program, 30, axis));
        benchmark::ClobberMemory();
    }
    // Counts vertices rather than calls, so the reported rate is vertices per second.
    bench.SetItemsProcessed(bench.iterations() * kMaxVertices);
}
BENCHMARK(BM_RotateAboutAxis45);

void BM_Idou45(benchmark::State& bench)
{
    Program program = FullFigure();
    // Set once before the loop, since Translate takes its step from the state and not from an
    // argument.
    program.state.translation = {1, -1, 0.5f};
    for (auto _ : bench) {
        benchmark::DoNotOptimize(Translate(program));
        benchmark::ClobberMemory();
    }
    bench.SetItemsProcessed(bench.iterations() * kMaxVertices);
}
BENCHMARK(BM_Idou45);

void BM_Kakudai45(benchmark::State& bench)
{
    Program program = FullFigure();
    // Doubling and halving by turns keeps the coordinates away from the subnormal range.
    const Triple factors[2] = {{2, 2, 2}, {0.5f, 0.5f, 0.5f}};
    int turn = 0;
    for (auto _ : bench) {
        // The index flips before it is used, so the first pass halves and the second doubles. Both
        // factors are powers of two, so a pair of passes brings 0.5 through 0.25 back to exactly
        // 0.5.
        program.state.scaleFactors = factors[turn ^= 1];
        benchmark::DoNotOptimize(Scale(program));
        benchmark::ClobberMemory();
    }
    bench.SetItemsProcessed(bench.iterations() * kMaxVertices);
}
BENCHMARK(BM_Kakudai45);

} // namespace
