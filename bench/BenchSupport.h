// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the drawing benchmarks share: an application for text and yields, a session as the main
// window makes it (its text in the desktop's fonts), a full figure, and the figure drawn as the
// program draws it (the core's run taken by the desktop's driver, yields included) with its
// pixels.
#include "core/actions/FigureRuns.h"
#include "core/actions/HeldAction.h"
#include "core/actions/MainWindowRuns.h"
#include "core/actions/Session.h"
#include "core/display/Axes.h"
#include "core/display/CanvasSetup.h"
#include "core/model/Program.h"
#include "platform/core/QtText.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Palette.h"
#include "platform/ui/QtText.h"
#include "platform/ui/Yield.h"
#include "windows/RunDriver.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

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
inline void SetFullFigure(Program& program)
{
    InitialiseState(program.state);
    for (int i = 0; i < kMaxVertices; ++i) {
        const double a = i * 0.41;
        program.figure.vertices[static_cast<size_t>(i)] = {static_cast<float>(7 * std::cos(a)),
                                                            static_cast<float>(7 * std::sin(a)),
                                                            static_cast<float>(i % 9) - 4};
    }
    program.figure.vertexCount = kMaxVertices;
    std::u16string wire = u"@A";
    for (char16_t c = u'B'; c <= u'Z'; ++c)
        wire += std::u16string(u"-") + c;
    wire += u"@A";
    for (int i = 0; wire.size() < 100; ++i)
        wire += std::u16string(u"-") + static_cast<char16_t>(u'A' + (i * 7) % 26);
    program.figure.wire = wire;
    program.state.showNames = kTrue;
}

inline Program FullFigure()
{
    Program program;
    SetFullFigure(program);
    return program;
}

// What the main window does when a run turns the pointer busy and back.
class PointerFollower : public SessionObserver {
public:
    void PointerChanged(bool busy) override { rt::SetMousePointer(busy ? rt::PointerBusy : rt::PointerDefault); }
};

// A session as the main window makes it, with the full figure and fresh axes.
inline std::unique_ptr<Session> FullSession()
{
    EnsureApplication();
    static PointerFollower pointer;
    auto session = std::make_unique<Session>(
        SessionServices{std::make_shared<rt::QtTextServices>(), rt::DesktopSystemColours(), {}});
    session->SetObserver(&pointer);
    SetFullFigure(session->program());
    DrawAxes(session->program().state, session->drawingArea());
    return session;
}

// A canvas draws what it records when its image is next read (as a paint of its widget reads
// it), so a benchmark of drawing reads the images to count the drawing.
inline void ReadPixels(const rt::Canvas& drawingArea, const rt::Canvas& reportPanel)
{
    benchmark::DoNotOptimize(drawingArea.image().pixels());
    benchmark::DoNotOptimize(reportPanel.image().pixels());
}

inline void ReadPixels(Session& session)
{
    ReadPixels(session.drawingArea(), session.reportPanel());
}

// The figure drawn as DrawGraph draws it, and the pixels it leaves.
inline void DrawGraphAndPixels(Session& session)
{
    Drive(DrawFigure(session, PositionKind::Step));
    ReadPixels(session);
}

} // namespace
