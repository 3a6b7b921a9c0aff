// SPDX-License-Identifier: GPL-3.0-or-later
// The transformation dialogs' 実行 and the repeat pictures: steps, drawings, report lines, the
// lesson record and the refusals, as runs stepped from a script.
#include "SessionFixture.h"

#include "core/actions/TransformationRuns.h"
#include "core/model/Messages.h"
#include "core/model/RecordTexts.h"

namespace {

using coretest::SessionTest;
using TransformationRuns = SessionTest;

TEST_F(TransformationRuns, TranslationDrawsAndReportsEveryStepAndLeavesTheLastLine)
{
    script.Take(TranslationRun(session, 1, u"2", u"3"));
    // The stored translation is the vector of one step, not the sum of the three, which would be
    // (0, 6, 0).
    EXPECT_EQ(session.program().state.translation, (Triple{0, 2, 0}));
    // C starts at (0, 3, 0), so three steps of 2 along y bring it to 3 + 3 * 2 = 9.
    EXPECT_EQ(At(2), (Vertex{0, 9, 0}));
    ASSERT_EQ(Record().size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Record().at(i).report, std::vector<std::u16string>{u"平行移動( 0, 2, 0)"});
    EXPECT_EQ(Report(), std::vector<std::u16string>{u"平行移動( 0, 2, 0)"});
    EXPECT_TRUE(script.boxes.empty());
    // Each drawing: the please-wait yield, then one after every character of the wire.
    EXPECT_EQ(script.yields, 3 * (1 + 8));
}

TEST_F(TransformationRuns, RefusedStepsAreToldEachTimeAndDrawNothing)
{
    // Each of the two steps is refused by itself, so the message comes twice, and a refused step
    // leaves neither a record entry nor a yield.
    script.Take(TranslationRun(session, 0, u"0", u"2"));
    EXPECT_EQ(script.BoxTexts(), (std::vector<std::u16string>{std::u16string(msg::kZeroTranslation),
                                                               std::u16string(msg::kZeroTranslation)}));
    EXPECT_TRUE(Record().isEmpty());
    EXPECT_EQ(script.yields, 0);
}

// The field steps serves two checks: the entries in the record and the x reached, because each
// step adds 1 to x.
struct CountCase {
    const char16_t* typed;
    int steps;
};

TEST_F(TransformationRuns, CountsRoundToEvenAndNothingRunsBelowOne)
{
    // A half goes to the even neighbour, so 2.5 gives 2 but 3.5 gives 4. Text that is no number
    // counts as 0, and a full-width digit reads like the plain one.
    const CountCase cases[] = {{u"2.5", 2}, {u"3.5", 4}, {u"0", 0}, {u"-2", 0}, {u"abc", 0}, {u"２", 2}};
    for (const CountCase& c : cases) {
        // A new session for each case keeps record entries and movement from adding up over the
        // cases.
        Session fresh(coretest::TestServices());
        InitialiseState(fresh.program().state);
        fresh.program().figure.vertexCount = 1;
        coretest::StepScript steps;
        steps.Take(TranslationRun(fresh, 0, u"1", c.typed));
        EXPECT_EQ(fresh.lesson().record().size(), c.steps);
        EXPECT_EQ(fresh.program().figure.vertices[0].x, static_cast<float>(c.steps));
    }
}

TEST_F(TransformationRuns, ATypedNumberBeyondTheSingleRangeStoresNothing)
{
    // This is a copy by value, since the run works on the session's own state. 1E39 lies above the
    // largest single, about 3.4E38.
    const ProgramState before = session.program().state;
    script.Take(TranslationRun(session, 0, u"1E39", u"1"));
    EXPECT_EQ(script.BoxTexts(), std::vector<std::u16string>{std::u16string(msg::kOverflow)});
    EXPECT_EQ(session.program().state.translation, before.translation);
    EXPECT_TRUE(Record().isEmpty());
}

TEST_F(TransformationRuns, RotationReadsTheAxisBoxesAngleAndCount)
{
    script.Take(RotationRun(session, RotationAxisTexts(2), u"90", u"1"));
    // B turns from (2, 0, 0) to (0, 2, 0), but the cosine of 90° in single precision is about
    // -4.37E-08, and twice that is the x expected here.
    EXPECT_EQ(At(1), (Vertex{-8.742278E-08f, 2, 0}));
    EXPECT_EQ(Report(), std::vector<std::u16string>{u"回転移動( 0, 0, 1)  90°"});
    EXPECT_EQ(RotationAngleText(session), u" 90");
}

TEST_F(TransformationRuns, ScalingByZeroIsDrawnAndReportedWithTheZeroVector)
{
    script.Take(ScalingRun(session, u"0", u"1"));
    // B is still at 2: a zero factor does not collapse the figure onto the origin, though the step
    // is reported like any other.
    EXPECT_EQ(At(1), (Vertex{2, 0, 0}));
    EXPECT_EQ(Report(), std::vector<std::u16string>{u"拡大縮小( 0, 0, 0)"});
}

TEST_F(TransformationRuns, AFreeAxisOfLengthZeroIsToldYetDrawnAndReported)
{
    script.Take(ReflectionRun(session, 4, {u"0", u"0", u"0"}));
    // Unlike a zero translation, the bad axis is only told; the step still goes on to the record.
    EXPECT_EQ(script.BoxTexts(), std::vector<std::u16string>{std::u16string(msg::kBadAxis)});
    EXPECT_EQ(Report(), std::vector<std::u16string>{u"対称移動( 0, 0, 0)"});
    EXPECT_EQ(Record().size(), 1);
}

TEST_F(TransformationRuns, AReflectionInTheOriginReportsTheAxisOfTheOneBefore)
{
    script.Take(ReflectionRun(session, 1, {}));
    script.Take(ReflectionRun(session, 3, {}));
    // Kind 3 has no axis of its own to report, so the line still shows the y axis of the kind 1
    // run before it.
    EXPECT_EQ(Report(), std::vector<std::u16string>{u"対称移動( 0, 1, 0)"});
    EXPECT_EQ(At(1), (Vertex{2, 0, 0}));
}

TEST_F(TransformationRuns, AnUnknownReflectionKindRunsNothing)
{
    EXPECT_EQ(ReflectionRun(session, 5, {}), nullptr);
    EXPECT_EQ(ReflectionRun(session, -1, {}), nullptr);
}

TEST_F(TransformationRuns, PicturesRepeatWithTheValuesLastStored)
{
    // Right after start: the rotation and scaling pictures do nothing, the translation one moves.
    script.Take(RepeatRotation(session));
    script.Take(RepeatScaling(session));
    EXPECT_TRUE(Record().isEmpty());
    script.Take(RepeatTranslation(session));
    // The translation stored at start is therefore (1, 0, 0).
    EXPECT_EQ(At(0), (Vertex{1, 0, 0}));
    // After a run of three translations the picture still moves once.
    script.Take(TranslationRun(session, 0, u"1", u"3"));
    script.Take(RepeatTranslation(session));
    // 1 from the first picture, 3 from the run and 1 from the second picture make 5.
    EXPECT_EQ(At(0), (Vertex{5, 0, 0}));
}

TEST_F(TransformationRuns, ARunIsOneActionUndoneAsAWhole)
{
    script.Take(TranslationRun(session, 0, u"1", u"3"));
    ASSERT_TRUE(session.lesson().canUndo());
    EXPECT_TRUE(session.lesson().Undo());
    EXPECT_EQ(At(0), (Vertex{0, 0, 0}));
    EXPECT_FALSE(session.lesson().canUndo());
}

TEST_F(TransformationRuns, AClickInsideAYieldMergesIntoTheRunningAction)
{
    // The outer run goes on yielding after the click, so the flag limits the nested run to one.
    bool clicked = false;
    script.atYield = [&] {
        if (clicked)
            return;
        clicked = true;
        coretest::StepScript inner;
        inner.Take(RepeatTranslation(session));
    };
    script.Take(TranslationRun(session, 1, u"1", u"1"));
    ASSERT_TRUE(clicked);
    // The nested picture repeats the vector that the outer run has already stored, so A moves by 1
    // along y twice.
    EXPECT_EQ(At(0), (Vertex{0, 2, 0}));
    EXPECT_EQ(Record().size(), 2);
    // Both record entries belong to one action, so a single undo takes back the nested step as
    // well.
    EXPECT_TRUE(session.lesson().Undo());
    EXPECT_EQ(At(0), (Vertex{0, 0, 0}));
    EXPECT_FALSE(session.lesson().canUndo());
}

} // namespace
