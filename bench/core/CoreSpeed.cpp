// SPDX-License-Identifier: GPL-3.0-or-later
// The core's speed, the same work natively and as WebAssembly under Node (bench/core-speed.sh
// runs both and prints the ratios): 10,000 passes of the continuous transformation RS over the
// cube, each drawn; 25,000 Str values; a 45-vertex figure drawn into a display list and pixels.
// Prints one line per measure: its name and the best of several rounds, in milliseconds.
#include "core/actions/ContinuousDialog.h"
#include "core/actions/FigureRuns.h"
#include "core/actions/Session.h"
#include "core/drawing/PixelImage.h"
#include "core/drawing/TextServices.h"
#include "core/model/RecordTexts.h"
#include "core/runtime/BasicNumbers.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

namespace {

// Texts take a fixed room and draw nothing: the measures are the core's own work.
class NoText : public rt::TextServices {
public:
    int LineHeight(const rt::FontDescription&) override { return 16; }
    double WidestCharacter(const rt::FontDescription&) override { return 16; }
    double Advance(std::u16string_view text, const rt::FontDescription&) override { return 8.0 * static_cast<double>(text.size()); }
    void Draw(rt::PixelImage&, int, int, std::u16string_view, const rt::FontDescription&, rt::Rgb) override {}
};

SessionServices Services()
{
    SessionServices services;
    services.text = std::make_shared<NoText>();
    services.systemColours.fill(rt::kWhite);
    services.systemColours[8] = rt::kBlack;
    return services;
}

void TakeSteps(std::unique_ptr<Run> run)
{
    while (run && run->Next().kind != Step::Kind::Finished) {
    }
}

void SetCube(Program& program)
{
    const Vertex cube[] = {{1, 1, 0}, {4, 1, 0}, {4, 4, 0}, {1, 4, 0}, {1, 1, 3}, {4, 1, 3}, {4, 4, 3}, {1, 4, 3}};
    for (int i = 0; i < 8; ++i)
        program.figure.vertices[static_cast<size_t>(i)] = cube[i];
    program.figure.vertexCount = 8;
    program.figure.wire = u"@A-B-C-D-A-E-F-G-H-E@B-F@C-G@D-H";
}

// 45 vertices on a spiral, joined in turn by the 26 letters and their names and circles shown.
void SetFullFigure(Program& program)
{
    for (int i = 0; i < kMaxVertices; ++i) {
        const float t = static_cast<float>(i) / 4.0f;
        program.figure.vertices[static_cast<size_t>(i)] = {t * 0.8f - 4, static_cast<float>(i % 7) - 3, t / 3};
    }
    program.figure.vertexCount = kMaxVertices;
    std::u16string wire = u"@A";
    for (char16_t c = u'B'; c <= u'Z'; ++c) {
        wire += u'-';
        wire += c;
    }
    program.figure.wire = wire;
}

double Milliseconds(const std::function<void()>& work, int rounds)
{
    double best = 1e300;
    for (int round = 0; round < rounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        work();
        const auto end = std::chrono::steady_clock::now();
        best = std::min(best, std::chrono::duration<double, std::milli>(end - start).count());
    }
    return best;
}

void ContinuousPasses()
{
    Session session(Services());
    InitialiseState(session.program().state);
    SetCube(session.program());
    ContinuousFields fields = OpenContinuousDialog(session);
    fields.passes = u"10000";
    // A mirror in x keeps the cube's size over the passes.
    fields.scaleFactors = {u"-1", u"1", u"1"};
    TakeSteps(ContinuousRun(session, fields));
    (void)session.drawingArea().image();
}

void StrValues()
{
    std::size_t characters = 0;
    for (int i = 0; i < 25000; ++i)
        characters += rt::Str(static_cast<float>(i) * 0.37f - 4000.0f).size();
    if (characters == 0)
        std::puts("impossible");
}

void FullFigureDrawing()
{
    Session session(Services());
    InitialiseState(session.program().state);
    SetFullFigure(session.program());
    session.program().state.showNames = kTrue;
    for (int i = 0; i < 100; ++i) {
        TakeSteps(DrawFigure(session, PositionKind::Display));
        (void)session.drawingArea().image();
    }
}

} // namespace

int main()
{
    std::printf("continuous_rs_10000 %.3f\n", Milliseconds(ContinuousPasses, 3));
    std::printf("str_25000 %.3f\n", Milliseconds(StrValues, 7));
    std::printf("draw_45_vertices_x100 %.3f\n", Milliseconds(FullFigureDrawing, 5));
    return 0;
}
