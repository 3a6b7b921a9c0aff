// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing figure files of the largest size the format allows.
#include "BenchSupport.h"
#include "core/actions/FileRuns.h"
#include "core/files/FigureFile.h"
#include "platform/core/SaveFile.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// SAVE's write of the figure.
void WriteFigure(const FigureStore& figure, const QString& path)
{
    // The bytes are made anew on every call, so a timing of this function covers both the
    // formatting and the write.
    rt::SaveFileBytes(path, ToQByteArray(FigureFileBytes(figure)));
}

// The wire is a closed loop over A to Z, so the other 19 vertices are stored without a stroke.
// Vertex 3, for example, lies at about (-6, -6.6, -0.75).
FigureStore Full45()
{
    FigureStore figure;
    figure.wire = u"@A-B-C-D-E-F-G-H-I-J-K-L-M-N-O-P-Q-R-S-T-U-V-W-X-Y-Z-A";
    figure.vertexCount = kMaxVertices;
    for (int i = 0; i < kMaxVertices; ++i)
        figure.vertices[i] = {i / 3.0f - 7.0f, 0.8f * i - 9.0f, -0.25f * i};
    return figure;
}

void BM_LoadFigure45(benchmark::State& state)
{
    // Qt replaces the XXXXXX with a unique suffix and removes the directory, with the file in it,
    // when dir is destroyed.
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/図形ベンチ-XXXXXX"));
    const QString path = dir.path() + QStringLiteral("/四十五頂点.usd");
    WriteFigure(Full45(), path);
    const std::unique_ptr<Session> session = FullSession();
    const std::u16string file = ToUtf16(path);
    for (auto _ : state) {
        int16_t read = 0;
        Drive(LoadFigure(*session, file, read));
        benchmark::DoNotOptimize(read);
    }
}
BENCHMARK(BM_LoadFigure45);

void BM_WriteFigure45(benchmark::State& state)
{
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/図形ベンチ-XXXXXX"));
    const QString path = dir.path() + QStringLiteral("/四十五頂点.usd");
    const FigureStore figure = Full45();
    // The path stays the same, so each pass after the first meets an existing file.
    for (auto _ : state)
        WriteFigure(figure, path);
}
BENCHMARK(BM_WriteFigure45);

// The formatting alone; set against BM_WriteFigure45 it shows how much of that time goes to the
// file system.
void BM_FigureFileBytes45(benchmark::State& state)
{
    const FigureStore figure = Full45();
    for (auto _ : state)
        benchmark::DoNotOptimize(FigureFileBytes(figure));
}
BENCHMARK(BM_FigureFileBytes45);

} // namespace
