// SPDX-License-Identifier: GPL-3.0-or-later
// The continuous transformation, walked event by event as the continuous dialog walks it.
#include "model/ModelFixture.h"

#include "core/model/ContinuousTransform.h"
#include "core/model/Messages.h"
#include "core/model/Transformations.h"

#include <functional>
#include <string>
#include <vector>

namespace {

class ContinuousPassesTest : public ModelTest {
protected:
    void SetUp() override { SetFigure({{1, 0, 0}, {0, 2, 1}}); }

    // Runs the command string to its end: every drawing records the figure (then atDraw acts,
    // as a handler may while the figure is drawn), every refusal its words; an overflow or the
    // last pass ends the run with that outcome.
    void Run(const std::u16string& commands, int16_t passes, const std::function<void()>& atDraw = {},
             bool announce = false)
    {
        program.state.commands = commands;
        program.state.passes = passes;
        ContinuousPasses run(program, announce);
        for (int guard = 0; guard < 1'000'000; ++guard) {
            ContinuousPasses::Event event = run.Next();
            switch (event.kind) {
            case ContinuousPasses::Event::Kind::Draw:
                drawings.push_back(Figure());
                if (atDraw)
                    atDraw();
                break;
            case ContinuousPasses::Event::Kind::Refused: refusals.push_back(MessageText(event.outcome)); break;
            case ContinuousPasses::Event::Kind::Stepping:
                announced.push_back(event.row->letter);
                announcedFigures.push_back(Figure());
                break;
            case ContinuousPasses::Event::Kind::Overflow:
            case ContinuousPasses::Event::Kind::Finished: result = std::move(event.outcome); return;
            }
        }
        ADD_FAILURE() << "the run did not end";
    }

    std::vector<Vertex> Figure() const
    {
        return {program.figure.vertices[0], program.figure.vertices[1]};
    }

    // The same figure moved by the operations themselves, one call per letter.
    std::vector<Vertex> Expected(const std::function<void(Program&)>& steps) const
    {
        Program reference;
        InitialiseState(reference.state);
        reference.figure = program.figure;
        reference.figure.vertices[0] = {1, 0, 0};
        reference.figure.vertices[1] = {0, 2, 1};
        steps(reference);
        return {reference.figure.vertices[0], reference.figure.vertices[1]};
    }

    void ExpectFigure(const std::vector<Vertex>& expected)
    {
        const std::vector<Vertex> actual = Figure();
        for (size_t i = 0; i < expected.size(); ++i)
            EXPECT_VERTEX_EQ(actual[i], expected[i]) << "vertex " << i;
    }

    std::vector<std::vector<Vertex>> drawings;
    std::vector<std::u16string> refusals; // the words of each refused step, as they came
    std::u16string announced;                         // the letters of the steps announced
    std::vector<std::vector<Vertex>> announcedFigures; // the figure as each was announced
    Outcome result;
};

TEST_F(ContinuousPassesTest, RsOncePassTurnsThenScalesThenDrawsOnce)
{
    Run(u"RS", 1);
    ASSERT_EQ(drawings.size(), 1u);
    EXPECT_VERTEX_EQ(drawings[0][0], (Vertex{0.8660254f * 0.8f, 0.5f * 0.8f, 0}));
    ExpectFigure(Expected([](Program& p) {
        RotateAboutAxis(p, 30, {0, 0, 1});
        Scale(p);
    }));
    EXPECT_TRUE(result.done());
}

TEST_F(ContinuousPassesTest, RsThreeTimesDrawsThreeFigures)
{
    Run(u"RS", 3);
    ASSERT_EQ(drawings.size(), 3u);
    ExpectFigure(Expected([](Program& p) {
        for (int i = 0; i < 3; ++i) {
            RotateAboutAxis(p, 30, {0, 0, 1});
            Scale(p);
        }
    }));
    EXPECT_VERTEX_EQ(drawings[2][0], Figure()[0]);
}

TEST_F(ContinuousPassesTest, SpellingsOfRsDoTheSame)
{
    const auto rs = Expected([](Program& p) {
        RotateAboutAxis(p, 30, {0, 0, 1});
        Scale(p);
    });
    for (const char16_t* commands : {u"rs", u"R S", u"rS", u"xRyS."}) {
        SCOPED_TRACE(testing::PrintToString(std::u16string(commands)));
        SetUp();
        drawings.clear();
        Run(commands, 1);
        EXPECT_EQ(drawings.size(), 1u);
        ExpectFigure(rs);
    }
}

// Announced, each step is an event of its own just before it is done (the front end shows it
// moving there); what is done and drawn is the same as without.
TEST_F(ContinuousPassesTest, AnnouncedStepsComeBeforeEachStepAndChangeNothing)
{
    Run(u"RxS", 2);
    const std::vector<std::vector<Vertex>> plain = drawings;
    const std::vector<Vertex> plainFigure = Figure();
    SetUp();
    drawings.clear();
    const std::vector<Vertex> start = Figure();
    Run(u"RxS", 2, {}, true);
    EXPECT_EQ(announced, u"RSRS");
    ASSERT_EQ(announcedFigures.size(), 4u);
    EXPECT_EQ(announcedFigures[0], start);
    EXPECT_EQ(announcedFigures[1], Expected([](Program& p) { RotateAboutAxis(p, 30, {0, 0, 1}); }));
    EXPECT_EQ(drawings, plain);
    EXPECT_EQ(Figure(), plainFigure);
}

TEST_F(ContinuousPassesTest, TwoRotationsPerPassOneDrawingPerPass)
{
    Run(u"RR", 2);
    EXPECT_EQ(drawings.size(), 2u);
    ExpectFigure(Expected([](Program& p) {
        for (int i = 0; i < 4; ++i)
            RotateAboutAxis(p, 30, {0, 0, 1});
    }));
}

TEST_F(ContinuousPassesTest, NoPassOrNoLetterChangesAndDrawsNothing)
{
    const struct {
        const char16_t* commands;
        int16_t passes;
    } cases[] = {{u"", 3}, {u"xyz", 3}, {u"  ", 1}, {u"ＲＳ", 2}, {u"RS", 0}, {u"RS", -3}};
    const std::vector<Vertex> start = Figure();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::u16string(c.commands)) + " " + std::to_string(c.passes));
        Run(c.commands, c.passes);
        EXPECT_TRUE(drawings.empty());
        ExpectFigure(start);
        EXPECT_TRUE(result.done());
    }
}

TEST_F(ContinuousPassesTest, ReflectionLetterRepeatsTheDialogsLastAxis)
{
    SetFigure({{1, 2, 3}});
    Reflect(program, ReflectionKind::YAxis); // (-1, 2, -3), axis (0, 1, 0)
    Run(u"I", 1);
    EXPECT_EQ(drawings.size(), 1u);
    EXPECT_VERTEX_EQ(At(0), (Vertex{1.0000002f, 2, 3}));
    Run(u"i", 2);
    EXPECT_EQ(drawings.size(), 3u);
}

TEST_F(ContinuousPassesTest, TranslationLetterUsesTheTranslation)
{
    program.state.translation = {0, 0, 2};
    Run(u"t", 2);
    EXPECT_EQ(drawings.size(), 2u);
    ExpectFigure({{1, 0, 4}, {0, 2, 5}});
}

TEST_F(ContinuousPassesTest, RefusedTranslationShowsItsMessageEveryPass)
{
    program.state.translation = {0, 0, 0};
    Run(u"T", 5);
    EXPECT_EQ(refusals, std::vector<std::u16string>(5, u"移動量が x=0,y=0,z=0 です。"));
    EXPECT_TRUE(drawings.empty());
}

TEST_F(ContinuousPassesTest, RefusedReflectionShowsItsMessageEveryPass)
{
    program.state.reflectionAxis = {0, 0, 0};
    Run(u"I", 3);
    EXPECT_EQ(refusals, std::vector<std::u16string>(3, std::u16string(msg::kBadAxis)));
    EXPECT_TRUE(drawings.empty());
}

TEST_F(ContinuousPassesTest, OnlyTheLastOperationDecidesTheDrawing)
{
    program.state.rotationAngle = 0;
    Run(u"TR", 3);
    EXPECT_TRUE(drawings.empty());
    EXPECT_EQ(refusals, std::vector<std::u16string>(3, std::u16string(msg::kZeroAngle)));
    ExpectFigure({{4, 0, 0}, {3, 2, 1}}); // translated in every pass

    Run(u"RT", 1); // refused rotation, then a translation that decides
    EXPECT_EQ(drawings.size(), 1u);
}

TEST_F(ContinuousPassesTest, LastResultCarriesOverIntoLaterPasses)
{
    // The command string is read again at every pass; after the first drawing it has no
    // operation left, so only the result carried over from the first pass can draw.
    Run(u"S", 3, [this] { program.state.commands = u"xyz"; });
    EXPECT_EQ(drawings.size(), 3u);
    ExpectFigure({{0.8f, 0, 0}, {0, 1.6f, 0.8f}});
}

TEST_F(ContinuousPassesTest, EveryRunStartsAsRefused)
{
    Run(u"S", 1);
    ASSERT_EQ(drawings.size(), 1u);
    Run(u"xyz", 2);
    EXPECT_EQ(drawings.size(), 1u);
}

TEST_F(ContinuousPassesTest, PassCountIsTakenOnceAtTheStart)
{
    Run(u"T", 2, [this] { program.state.passes = 10; });
    EXPECT_EQ(drawings.size(), 2u);
}

// An overflow used to count as a refused step: the run went on, with one box per remaining
// pass (some 32,700 of them for the largest count).
TEST_F(ContinuousPassesTest, AnOverflowEndsTheWholeRunAtOnce)
{
    SetFigure({{1, 1, 1}, {3e38f, 0, 0}});
    program.state.translation = {3e38f, 0, 0};
    Run(u"T", 100);
    EXPECT_EQ(result.kind, Outcome::Kind::Overflow);
    EXPECT_TRUE(drawings.empty());
    EXPECT_TRUE(refusals.empty());
    ExpectFigure({{1, 1, 1}, {3e38f, 0, 0}});
}

TEST_F(ContinuousPassesTest, AnOverflowLeavesTheFigureAsItWasBeforeThatStep)
{
    // Scaling by 10 takes (1, 2, 3) past the single range after 38 passes.
    SetFigure({{1, 2, 3}, {0, 0, 0}});
    program.state.scaleFactors = {10, 10, 10};
    Run(u"S", 100);
    EXPECT_EQ(result.kind, Outcome::Kind::Overflow);
    ASSERT_EQ(drawings.size(), 38u);
    EXPECT_EQ(Figure()[0], drawings.back()[0]);
}

// After the overflow the run has ended: asking it again gives no other step.
TEST_F(ContinuousPassesTest, AfterAnOverflowTheRunIsFinished)
{
    SetFigure({{3e38f, 0, 0}, {0, 0, 0}});
    program.state.translation = {3e38f, 0, 0};
    program.state.commands = u"TT";
    program.state.passes = 5;
    ContinuousPasses run(program);
    EXPECT_EQ(run.Next().kind, ContinuousPasses::Event::Kind::Overflow);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(run.Next().kind, ContinuousPasses::Event::Kind::Finished);
    EXPECT_VERTEX_EQ(At(0), (Vertex{3e38f, 0, 0}));
}

} // namespace
