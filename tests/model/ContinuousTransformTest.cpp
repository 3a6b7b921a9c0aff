// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModelFixture.h"
#include "model/ContinuousTransform.h"
#include "model/Messages.h"
#include "model/Transformations.h"

#include <QStringList>
#include <vector>

namespace {

// Drives DrawRepeat with command strings and pass counts, and records what it reports through its
// two callbacks: the figure at each drawing and the words of each refused step. SetUp gives a
// figure of two vertices, Run fills in the command and count and starts the run, and the results
// are compared either with worked numbers or with Expected, which applies the same operations
// directly to a second Program. The recordings add up over several calls of Run, so a test that
// runs twice must count both runs or clear them in between.
class DrawRepeatTest : public ModelTest {
protected:
    void SetUp() override { SetFigure({{1, 0, 0}, {0, 2, 1}}); }

    // Runs the command string and records the figure at every drawing.
    void Run(const QString& cmd, int16_t passes)
    {
        program.state.cmd = cmd;
        program.state.nRepeat = passes;
        result = DrawRepeat(program, {[this] { drawings.push_back(Figure()); },
                                      [this](const Outcome& refusal) { refusals << MessageText(refusal); }});
    }

    // Copies the first two vertex slots whatever the figure's vertex count is, so a recorded
    // drawing does not change when the figure moves on.
    std::vector<Vertex> Figure() const
    {
        return {program.figure.vertices[0], program.figure.vertices[1]};
    }

    // The same figure moved by the operations themselves, one call per letter.
    std::vector<Vertex> Expected(const std::function<void(Program&)>& steps) const
    {
        // A Program of its own with the start-up values, so changes a test made to the state do
        // not reach it. The two vertices are set back to those of SetUp because the program's
        // figure has usually been moved by the time this is called.
        Program reference;
        InitGlobalState(reference.state);
        reference.figure = program.figure;
        reference.figure.vertices[0] = {1, 0, 0};
        reference.figure.vertices[1] = {0, 2, 1};
        steps(reference);
        return {reference.figure.vertices[0], reference.figure.vertices[1]};
    }

    void ExpectFigure(const std::vector<Vertex>& expected)
    {
        const std::vector<Vertex> actual = Figure();
        // Takes at most two expected vertices, since Figure gives no more.
        for (size_t i = 0; i < expected.size(); ++i)
            EXPECT_VERTEX_EQ(actual[i], expected[i]) << "vertex " << i;
    }

    std::vector<std::vector<Vertex>> drawings;
    QStringList refusals; // the words of each refused step, as they came
    Outcome result;
};

TEST_F(DrawRepeatTest, RsOncePassTurnsThenScalesThenDrawsOnce)
{
    Run("RS", 1);
    ASSERT_EQ(drawings.size(), 1u);
    // (1, 0, 0) turned by 30 degrees about z is (0.866, 0.5, 0); scaling by 0.8 then gives about
    // (0.693, 0.4, 0).
    EXPECT_VERTEX_EQ(drawings[0][0], (Vertex{0.8660254f * 0.8f, 0.5f * 0.8f, 0}));
    ExpectFigure(Expected([](Program& p) {
        RotateAboutAxis(p, 30, {0, 0, 1});
        Kakudai(p);
    }));
}

TEST_F(DrawRepeatTest, RsThreeTimesDrawsThreeFigures)
{
    Run("RS", 3);
    ASSERT_EQ(drawings.size(), 3u);
    ExpectFigure(Expected([](Program& p) {
        for (int i = 0; i < 3; ++i) {
            RotateAboutAxis(p, 30, {0, 0, 1});
            Kakudai(p);
        }
    }));
    // The last drawing shows the final figure: nothing moves after it.
    EXPECT_VERTEX_EQ(drawings[2][0], Figure()[0]);
}

TEST_F(DrawRepeatTest, SpellingsOfRsDoTheSame)
{
    const auto rs = Expected([](Program& p) {
        RotateAboutAxis(p, 30, {0, 0, 1});
        Kakudai(p);
    });
    // Small letters, blanks and letters without an operation make no difference, so each spelling
    // comes down to R, then S.
    for (const char* cmd : {"rs", "R S", "rS", "xRyS."}) {
        SCOPED_TRACE(cmd);
        // Puts the figure back to its start, as the spelling before has moved it; the drawings are
        // cleared for the same reason.
        SetUp();
        drawings.clear();
        Run(QString::fromLatin1(cmd), 1);
        EXPECT_EQ(drawings.size(), 1u);
        ExpectFigure(rs);
    }
}

TEST_F(DrawRepeatTest, TwoRotationsPerPassOneDrawingPerPass)
{
    Run("RR", 2);
    EXPECT_EQ(drawings.size(), 2u);
    ExpectFigure(Expected([](Program& p) {
        // Two letters in each of two passes make four turns, 120 degrees in all, but just two
        // drawings.
        for (int i = 0; i < 4; ++i)
            RotateAboutAxis(p, 30, {0, 0, 1});
    }));
}

TEST_F(DrawRepeatTest, NoPassOrNoLetterChangesAndDrawsNothing)
{
    // Full-width letters do not count as operations, and a count of zero or below runs no pass.
    const struct {
        const char* cmd;
        int16_t passes;
    } cases[] = {{"", 3}, {"xyz", 3}, {"  ", 1}, {"ＲＳ", 2}, {"RS", 0}, {"RS", -3}};
    const std::vector<Vertex> start = Figure();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cmd);
        Run(QString::fromUtf8(c.cmd), c.passes);
        EXPECT_TRUE(drawings.empty());
        ExpectFigure(start);
    }
}

TEST_F(DrawRepeatTest, ReflectionLetterRepeatsTheDialogsLastAxis)
{
    SetFigure({{1, 2, 3}});
    ReflectFigure(program, 1, {}); // (-1, 2, -3), axis (0, 1, 0)
    Run("I", 1);
    EXPECT_EQ(drawings.size(), 1u);
    EXPECT_VERTEX_EQ(At(0), (Vertex{1.0000002f, 2, 3}));
    Run("i", 2);
    // One drawing from the first run and two from this one.
    EXPECT_EQ(drawings.size(), 3u);
}

TEST_F(DrawRepeatTest, TranslationLetterUsesKyori)
{
    program.state.kyori = {0, 0, 2};
    Run("t", 2);
    EXPECT_EQ(drawings.size(), 2u);
    // Two passes add 2 to z each, so z goes from 0 to 4 and from 1 to 5.
    ExpectFigure({{1, 0, 4}, {0, 2, 5}});
}

TEST_F(DrawRepeatTest, RefusedTranslationShowsItsMessageEveryPass)
{
    program.state.kyori = {0, 0, 0};
    Run("T", 5);
    // A refused step does not end the run: five passes give five messages.
    EXPECT_EQ(refusals, QStringList(5, QStringLiteral("移動量が x=0,y=0,z=0 です。")));
    EXPECT_TRUE(drawings.empty());
}

TEST_F(DrawRepeatTest, RefusedReflectionShowsItsMessageEveryPass)
{
    program.state.taishoAxis = {0, 0, 0};
    Run("I", 3);
    EXPECT_EQ(refusals, QStringList(3, msg::kBadAxis));
    EXPECT_TRUE(drawings.empty());
}

TEST_F(DrawRepeatTest, OnlyTheLastOperationDecidesTheDrawing)
{
    // With an angle of 0 the R is refused in each pass, while T still moves the figure by the
    // start-up distance (1, 0, 0).
    program.state.rAngle = 0;
    Run("TR", 3);
    EXPECT_TRUE(drawings.empty());
    EXPECT_EQ(refusals, QStringList(3, msg::kZeroAngle));
    ExpectFigure({{4, 0, 0}, {3, 2, 1}}); // translated in every pass

    Run("RT", 1); // refused rotation, then a translation that decides
    EXPECT_EQ(drawings.size(), 1u);
}

TEST_F(DrawRepeatTest, LastResultCarriesOverIntoLaterPasses)
{
    // The command string is read again at every pass; after the first drawing it has no
    // operation left, so only the result carried over from the first pass can draw.
    program.state.cmd = "S";
    // Set by hand instead of through Run, because the drawing callback here has to change the
    // command in the middle of the run.
    program.state.nRepeat = 3;
    int draws = 0;
    DrawRepeat(program, {[&] {
                             ++draws;
                             program.state.cmd = "xyz";
                         },
                         {}});
    EXPECT_EQ(draws, 3);
    // Scaled once by 0.8, although three drawings were made: 1 becomes 0.8, and (0, 2, 1) becomes
    // (0, 1.6, 0.8).
    ExpectFigure({{0.8f, 0, 0}, {0, 1.6f, 0.8f}});
}

TEST_F(DrawRepeatTest, EveryRunStartsAsRefused)
{
    Run("S", 1);
    ASSERT_EQ(drawings.size(), 1u);
    Run("xyz", 2);
    // Still the one drawing of the first run: its success does not carry over into a new run,
    // unlike from pass to pass.
    EXPECT_EQ(drawings.size(), 1u);
}

TEST_F(DrawRepeatTest, PassCountIsTakenOnceAtTheStart)
{
    program.state.cmd = "T";
    program.state.nRepeat = 2;
    int draws = 0;
    DrawRepeat(program, {[&] {
                             ++draws;
                             // Comes too late to matter: the run keeps the count of 2 it began
                             // with.
                             program.state.nRepeat = 10;
                         },
                         {}});
    EXPECT_EQ(draws, 2);
}

// An overflow used to count as a refused step: the run went on, with one box per remaining
// pass (some 32,700 of them for the largest count).
TEST_F(DrawRepeatTest, AnOverflowEndsTheWholeRunAtOnce)
{
    // The first vertex could be moved, but the second would reach 6e38, beyond the single range of
    // about 3.4e38. Neither may change, so the step must be all or nothing.
    SetFigure({{1, 1, 1}, {3e38f, 0, 0}});
    program.state.kyori = {3e38f, 0, 0};
    Run("T", 100);
    EXPECT_EQ(result.kind, Outcome::Kind::Overflow);
    EXPECT_TRUE(drawings.empty());
    EXPECT_TRUE(refusals.isEmpty());
    ExpectFigure({{1, 1, 1}, {3e38f, 0, 0}});
}

TEST_F(DrawRepeatTest, AnOverflowLeavesTheFigureAsItWasBeforeThatStep)
{
    // Scaling by 10 takes (1, 2, 3) past the single range after 38 passes.
    SetFigure({{1, 2, 3}, {0, 0, 0}});
    // After 38 passes the largest coordinate is 3e38, which still fits; the 39th would make it
    // 3e39.
    program.state.bairitsu = {10, 10, 10};
    Run("S", 100);
    EXPECT_EQ(result.kind, Outcome::Kind::Overflow);
    ASSERT_EQ(drawings.size(), 38u);
    // The failed 39th step left the figure as the 38th drawing showed it.
    EXPECT_EQ(Figure()[0], drawings.back()[0]);
}

} // namespace
