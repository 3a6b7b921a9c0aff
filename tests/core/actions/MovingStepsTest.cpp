// SPDX-License-Identifier: GPL-3.0-or-later
// Steps that move: frames shown over the drawing before each step, then the step drawn exactly as
// without; off, the classic instant step.
#include "SessionFixture.h"

#include "core/actions/CentredDialog.h"
#include "core/actions/ContinuousDialog.h"
#include "core/actions/Presentation.h"
#include "core/actions/TransformationRuns.h"
#include "core/drawing/Canvas.h"

namespace {

using coretest::SessionTest;

// A session of its own with the fixture's figure, for runs compared with and without motion.
struct FreshSession {
    FreshSession() : session(coretest::TestServices())
    {
        InitialiseState(session.program().state);
        FigureStore& figure = session.program().figure;
        figure.vertices[0] = {0, 0, 0};
        figure.vertices[1] = {2, 0, 0};
        figure.vertices[2] = {0, 3, 0};
        figure.vertexCount = 3;
        figure.wire = u"@A-B-C-A";
        figure.TakeSnapshot();
    }
    Session session;
};

class MovingSteps : public SessionTest {
protected:
    // What a run left: the figure, the record's positions and the drawing area's operations.
    struct Result {
        std::vector<Vertex> figure;
        int positions = 0;
        int operations = 0;
        std::vector<int> waits;
    };

    static Result RunIn(int milliseconds, const std::function<std::unique_ptr<::Run>(Session&)>& run,
                        const std::function<void(Session&)>& atFrame = {})
    {
        FreshSession fresh;
        fresh.session.presentation().SetMotion(milliseconds);
        coretest::StepScript steps;
        steps.atYield = [&] {
            if (atFrame && fresh.session.presentation().frame())
                atFrame(fresh.session);
        };
        steps.Take(run(fresh.session));
        Result r;
        const FigureStore& figure = fresh.session.program().figure;
        r.figure.assign(figure.vertices.begin(), figure.vertices.begin() + figure.vertexCount);
        r.positions = fresh.session.lesson().record().size();
        r.operations = fresh.session.drawingArea().drawing().size();
        r.waits = steps.waits;
        EXPECT_TRUE(fresh.session.drawingArea().overlay().isEmpty());
        EXPECT_FALSE(fresh.session.presentation().frame());
        return r;
    }
};

TEST_F(MovingSteps, TimesAreTheNearestChoiceAndOffIsTheStart)
{
    Presentation& p = session.presentation();
    EXPECT_FALSE(p.moving());
    p.SetMotion(900);
    EXPECT_EQ(p.motionMilliseconds(), 1000);
    p.SetMotion(-5);
    EXPECT_FALSE(p.moving());
    EXPECT_EQ(Presentation::FrameCount(1000), 30);
    EXPECT_EQ(Presentation::FrameMilliseconds(1000), 33);
}

TEST_F(MovingSteps, EachStepIsSeenMovingThenDrawnAsWithout)
{
    const auto translation = [](Session& s) { return TranslationRun(s, 1, u"2", u"3"); };
    const Result off = RunIn(0, translation);
    EXPECT_TRUE(off.waits.empty());
    std::vector<float> ys; // vertex C's y in every frame
    const Result moving = RunIn(500, translation, [&](Session& s) { ys.push_back(s.presentation().frame()->vertices[2].y); });
    EXPECT_EQ(moving.figure, off.figure);
    EXPECT_EQ(moving.positions, off.positions);
    EXPECT_EQ(moving.operations, off.operations);
    const int frames = Presentation::FrameCount(500) - 1; // the last is the step itself
    EXPECT_EQ(moving.waits, std::vector<int>(static_cast<size_t>(3 * frames), Presentation::FrameMilliseconds(500)));
    ASSERT_EQ(ys.size(), static_cast<size_t>(3 * frames));
    // C slides from 3 to 5 in the first step, between its ends.
    EXPECT_GT(ys.front(), 3.0f);
    EXPECT_LT(ys[static_cast<size_t>(frames - 1)], 5.0f);
    EXPECT_LT(ys.front(), ys[static_cast<size_t>(frames - 1)]);
    EXPECT_GT(ys[static_cast<size_t>(frames)], 5.0f); // the second step starts where the first ended
}

TEST_F(MovingSteps, AFrameIsShownOverTheDrawingAndIsNoPartOfIt)
{
    int framesSeen = 0;
    RunIn(1000, [](Session& s) { return RotationRun(s, {u"0", u"0", u"1"}, u"90", u"1"); }, [&](Session& s) {
        ++framesSeen;
        EXPECT_FALSE(s.drawingArea().overlay().isEmpty());
    });
    EXPECT_EQ(framesSeen, Presentation::FrameCount(1000) - 1);
}

TEST_F(MovingSteps, RefusedStepsAndUndoCountAsWithout)
{
    const Result refused = RunIn(500, [](Session& s) { return TranslationRun(s, 0, u"0", u"2"); });
    EXPECT_TRUE(refused.waits.empty());
    EXPECT_EQ(refused.positions, 0);

    session.presentation().SetMotion(500);
    script.Take(ScalingRun(session, u"2", u"2"));
    EXPECT_EQ(Record().size(), 2);
    EXPECT_TRUE(session.lesson().Undo());
    EXPECT_EQ(At(1), (Vertex{2, 0, 0}));
    EXPECT_FALSE(session.lesson().canUndo());
}

TEST_F(MovingSteps, EveryKindMovesAndEndsOnTheClassicStep)
{
    const std::function<std::unique_ptr<::Run>(Session&)> runs[] = {
        [](Session& s) { return ReflectionRun(s, 0, {u"", u"", u""}); },
        [](Session& s) { return ReflectionRun(s, 3, {u"", u"", u""}); },
        [](Session& s) {
            CentredFields f = CentredFieldsOf(s, static_cast<int>(CentredKind::RotationAboutLine));
            f.count = u"2";
            return CentredRun(s, f);
        },
        [](Session& s) { return CentredRun(s, CentredFieldsOf(s, static_cast<int>(CentredKind::ReflectionInLine))); },
        [](Session& s) { return CentredRun(s, CentredFieldsOf(s, static_cast<int>(CentredKind::ReflectionInPlane))); },
        [](Session& s) { return CentredRun(s, CentredFieldsOf(s, static_cast<int>(CentredKind::PointReflection))); },
        [](Session& s) {
            CentredFields f = CentredFieldsOf(s, static_cast<int>(CentredKind::ScalingAboutCentre));
            f.count = u"1";
            return CentredRun(s, f);
        },
    };
    for (size_t i = 0; i < std::size(runs); ++i) {
        SCOPED_TRACE(i);
        const Result off = RunIn(0, runs[i]);
        const Result moving = RunIn(500, runs[i]);
        EXPECT_EQ(moving.figure, off.figure);
        EXPECT_EQ(moving.positions, off.positions);
        EXPECT_EQ(moving.operations, off.operations);
        EXPECT_EQ(moving.waits.size(), static_cast<size_t>(off.positions * (Presentation::FrameCount(500) - 1)));
    }
}

TEST_F(MovingSteps, ACountOfTheContinuousTransformationShowsEveryStepInTurn)
{
    const auto continuous = [](Session& s) {
        ContinuousFields f = OpenContinuousDialog(s);
        f.commands = u"RS";
        f.passes = u"3";
        return ContinuousRun(s, f);
    };
    const Result off = RunIn(0, continuous);
    const Result moving = RunIn(500, continuous);
    EXPECT_EQ(moving.figure, off.figure);
    EXPECT_EQ(moving.positions, off.positions);
    EXPECT_EQ(moving.operations, off.operations);
    EXPECT_EQ(moving.waits.size(), static_cast<size_t>(2 * 3 * (Presentation::FrameCount(500) - 1)));
}

TEST_F(MovingSteps, ACancelledRunLeavesNoFrameOverTheDrawing)
{
    session.presentation().SetMotion(1000);
    std::unique_ptr<::Run> run = TranslationRun(session, 0, u"1", u"3");
    for (int i = 0; i < 5; ++i)
        run->Next();
    EXPECT_TRUE(session.presentation().frame());
    run.reset();
    EXPECT_FALSE(session.presentation().frame());
    EXPECT_TRUE(session.drawingArea().overlay().isEmpty());
}

} // namespace
