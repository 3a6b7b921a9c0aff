// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson record and the undo history: the memory that 1,000 actions of a 45-vertex figure
// with names and circles take (each one translation step, drawn and reported, as a 実行 does),
// and the time of an action and of an undo.
#include "BenchSupport.h"
#include "core/actions/TransformationRuns.h"
#include "core/display/FigureDrawing.h"
#include "core/display/ReportPanel.h"
#include "core/model/ReportLines.h"
#include "core/model/Transformations.h"
#include "platform/ui/Yield.h"
#include "windows/SessionSignals.h"
#include "windows/RecordWindow.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <functional>
#include <memory>

namespace {

constexpr int kActions = 1000;

// Heap bytes in use, the large blocks that malloc maps on their own included.
size_t HeapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// The main window's part of a transformation step: the repeat picture's run (one action: the
// move, the drawing, the report), taken by the desktop's driver.
struct Lesson {
    Lesson() : session(FullSession())
    {
        session->program().state.translation = Triple{0.01f, 0, 0};
        session->SetObserver(&sessionSignals);
        QObject::connect(&sessionSignals, &SessionSignals::pointerChanged,
                         [](bool busy) { rt::SetMousePointer(busy ? rt::PointerBusy : rt::PointerDefault); });
    }
    ~Lesson() { session->SetObserver(nullptr); }

    void Step()
    {
        Drive(RepeatTranslation(*session));
        ReadPixels(*session);
    }

    LessonRecorder& recorder() { return session->lesson(); }

    std::unique_ptr<Session> session;
    SessionSignals sessionSignals;
};

// Runs work on a fresh lesson once per iteration and reports the heap it left in use, the
// history's own estimate and the actions it can undo.
void MeasureLesson(benchmark::State& bench, const std::function<void(Lesson&)>& work)
{
    EnsureApplication();
    size_t bytes = 0;
    size_t estimated = 0;
    int undoable = 0;
    for (auto _ : bench) {
        bench.PauseTiming();
        auto lesson = std::make_unique<Lesson>();
        const size_t before = HeapInUse();
        bench.ResumeTiming();
        work(*lesson);
        bench.PauseTiming();
        bytes = HeapInUse() - before;
        estimated = lesson->recorder().history().bytes();
        undoable = lesson->recorder().history().undoable();
        lesson.reset();
        bench.ResumeTiming();
    }
    bench.counters["heap_MB"] = static_cast<double>(bytes) / (1 << 20);
    bench.counters["heap_per_action_KB"] = static_cast<double>(bytes) / undoable / 1024;
    bench.counters["estimate_MB"] = static_cast<double>(estimated) / (1 << 20);
    bench.counters["undoable"] = undoable;
}

void BM_ThousandActionsMemory(benchmark::State& bench)
{
    MeasureLesson(bench, [](Lesson& lesson) {
        for (int i = 0; i < kActions; ++i)
            lesson.Step();
    });
}
BENCHMARK(BM_ThousandActionsMemory)->Unit(benchmark::kMillisecond)->Iterations(3);

// Going another way after an undo: the drawing and the record of the trace are copied (the
// undone future needs the shared ones until it is dropped), and the history moves its snapshots
// onto the copies. 100 times: undo, then two new steps, on a trace of 1,000.
void BM_NewStepsAfterUndosMemory(benchmark::State& bench)
{
    MeasureLesson(bench, [](Lesson& lesson) {
        for (int i = 0; i < kActions; ++i)
            lesson.Step();
        for (int i = 0; i < 100; ++i) {
            lesson.recorder().Undo();
            lesson.Step();
            lesson.Step();
        }
    });
}
BENCHMARK(BM_NewStepsAfterUndosMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

// An undo on a trace of range(0) positions: the figure store and both surfaces put back and
// drawn anew.
void BM_UndoOnATrace(benchmark::State& bench)
{
    EnsureApplication();
    Lesson lesson;
    const auto positions = static_cast<int>(bench.range(0));
    for (int i = 0; i < positions; ++i)
        lesson.Step();
    for (auto _ : bench) {
        const bool undone = lesson.recorder().Undo();
        ReadPixels(*lesson.session);
        if (!undone) {
            bench.PauseTiming();
            while (lesson.recorder().Redo()) {
            }
            bench.ResumeTiming();
        }
    }
}
BENCHMARK(BM_UndoOnATrace)->Arg(30)->Arg(kActions)->Unit(benchmark::kMicrosecond);

// What the record and the history add to a step: the same step without them.
void BM_StepWithoutRecord(benchmark::State& bench)
{
    EnsureApplication();
    Lesson lesson;
    Session& session = *lesson.session;
    Program& program = session.program();
    for (auto _ : bench) {
        Translate(program);
        // The classic DrawGraph with the core's drawing, without a run.
        ShowPleaseWait(session.reportPanel());
        rt::DoEvents();
        rt::SetMousePointer(rt::PointerBusy);
        PenPass pen(program.figure.wire, program.figure.vertices);
        while (!pen.done()) {
            pen.Step(program.state, session.drawingArea(), FigureLineColour());
            rt::DoEvents();
        }
        DrawNames(program.figure.vertexCount, program.figure.vertices, program.state, session.drawingArea(),
                  VertexNameColour(), [](int vertex, int) { return VertexName(vertex); }, 0);
        DrawCircles(program.figure.vertexCount, program.figure.vertices, program.state, session.drawingArea());
        ClearPanel(session.reportPanel());
        rt::SetMousePointer(rt::PointerDefault);
        PrintReport(session.reportPanel(), TranslationReport(program.state));
        ReadPixels(session);
    }
}
BENCHMARK(BM_StepWithoutRecord)->Unit(benchmark::kMicrosecond);

void BM_StepWithRecord(benchmark::State& bench)
{
    EnsureApplication();
    Lesson lesson;
    for (auto _ : bench)
        lesson.Step();
}
BENCHMARK(BM_StepWithRecord)->Unit(benchmark::kMicrosecond);

// A step with the 記録 window shown, which follows the record live.
void BM_StepWithKirokuShown(benchmark::State& bench)
{
    EnsureApplication();
    Lesson lesson;
    RecordWindow window(*lesson.session, lesson.sessionSignals);
    window.show();
    QCoreApplication::processEvents();
    for (auto _ : bench)
        lesson.Step();
}
BENCHMARK(BM_StepWithKirokuShown)->Unit(benchmark::kMicrosecond)->Iterations(1000);

} // namespace
