// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the drawing benchmarks share: an application for text and yields, a full figure, and
// DrawGraph with its pixels.
#include "display/FigureDrawing.h"
#include "model/Program.h"
#include "platform/ui/Surface.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

// The benchmark main makes no application; drawing text and yielding need one.
inline void EnsureApplication()
{
    if (QCoreApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "figuran_bench";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
}

// 45 vertices on a helix, and a wire of about 100 characters over the 26 nameable ones.
inline Program FullFigure()
{
    Program program;
    InitGlobalState(program.state);
    for (int i = 0; i < kMaxVertices; ++i) {
        const double a = i * 0.41;
        program.figure.vertices[static_cast<size_t>(i)] = {static_cast<float>(7 * std::cos(a)),
                                                            static_cast<float>(7 * std::sin(a)),
                                                            static_cast<float>(i % 9) - 4};
    }
    program.figure.vertexCount = kMaxVertices;
    QString wire = QStringLiteral("@A");
    for (char c = 'B'; c <= 'Z'; ++c)
        wire += QStringLiteral("-") + QLatin1Char(c);
    wire += QStringLiteral("@A");
    for (int i = 0; wire.size() < 100; ++i)
        wire += QStringLiteral("-") + QLatin1Char(static_cast<char>('A' + (i * 7) % 26));
    program.figure.wire = wire;
    program.state.showNames = kTrue;
    return program;
}

// A surface draws what it records when its image is next read (as a paint of its widget reads
// it), so a benchmark of drawing reads the images to count the drawing.
inline void ReadPixels(const rt::Surface& cood, const rt::Surface& shiki)
{
    benchmark::DoNotOptimize(cood.image().constBits());
    benchmark::DoNotOptimize(shiki.image().constBits());
}

// DrawGraph and the pixels it leaves.
inline void DrawGraphAndPixels(const DrawingContext& context)
{
    DrawGraph(context);
    ReadPixels(context.cood, context.shiki);
}

} // namespace
