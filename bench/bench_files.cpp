// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing figure files of the largest size the format allows.
#include "files/FigureFile.h"
#include "windows/FileMessages.h"
#include "model/Program.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

FigureStore FullFigure()
{
    FigureStore figure;
    figure.wire = QStringLiteral("@A-B-C-D-E-F-G-H-I-J-K-L-M-N-O-P-Q-R-S-T-U-V-W-X-Y-Z-A");
    figure.vertexCount = kMaxVertices;
    for (int i = 0; i < kMaxVertices; ++i)
        figure.vertices[i] = {i / 3.0f - 7.0f, 0.8f * i - 9.0f, -0.25f * i};
    return figure;
}

void BM_LoadFigure45(benchmark::State& state)
{
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/図形ベンチ-XXXXXX"));
    const QString path = dir.path() + QStringLiteral("/四十五頂点.usd");
    WriteFigure(FullFigure(), path);
    Program program;
    for (auto _ : state) {
        const bool read = LoadFigure(program, path, [](bool) {});
        benchmark::DoNotOptimize(read);
    }
}
BENCHMARK(BM_LoadFigure45);

void BM_WriteFigure45(benchmark::State& state)
{
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/図形ベンチ-XXXXXX"));
    const QString path = dir.path() + QStringLiteral("/四十五頂点.usd");
    const FigureStore figure = FullFigure();
    for (auto _ : state)
        WriteFigure(figure, path);
}
BENCHMARK(BM_WriteFigure45);

void BM_FigureFileBytes45(benchmark::State& state)
{
    const FigureStore figure = FullFigure();
    for (auto _ : state)
        benchmark::DoNotOptimize(FigureFileBytes(figure));
}
BENCHMARK(BM_FigureFileBytes45);

} // namespace
