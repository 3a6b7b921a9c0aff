#pragma once
// What the drawing benchmarks share: an application for text and yields, and a full figure.
#include "model/Program.h"

#include <QApplication>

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

} // namespace
