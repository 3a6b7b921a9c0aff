// SPDX-License-Identifier: GPL-3.0-or-later
// The continuous transformation's dialog: its opening, its 実行 and the report lines after it.
#include "SessionFixture.h"

#include "core/actions/ContinuousDialog.h"
#include "core/model/Messages.h"
#include "core/runtime/MessageBoxStyle.h"

namespace {

using coretest::SessionTest;

class ContinuousDialog : public SessionTest {
protected:
    void Run(std::u16string commands, std::u16string passes)
    {
        fields = OpenContinuousDialog(session);
        fields.commands = std::move(commands);
        fields.passes = std::move(passes);
        script.Take(ContinuousRun(session, fields));
    }

    ContinuousFields fields;
};

TEST_F(ContinuousDialog, OpeningShowsTheStateInStrFormAndResetsTheCommands)
{
    session.program().state.commands = u"TTT";
    const ContinuousFields opened = OpenContinuousDialog(session);
    EXPECT_EQ(opened.commands, u"RS");
    EXPECT_EQ(session.program().state.commands, u"RS");
    EXPECT_EQ(opened.passes, u" 1");
    EXPECT_EQ(opened.translation, (std::array<std::u16string, 3>{u" 1", u" 0", u" 0"}));
    EXPECT_EQ(opened.rotationAxis, (std::array<std::u16string, 3>{u" 0", u" 0", u" 1"}));
    EXPECT_EQ(opened.rotationAngle, u" 30");
    EXPECT_EQ(opened.scaleFactors, (std::array<std::u16string, 3>{u" .8", u" .8", u" .8"}));
    EXPECT_EQ(opened.reflectionAxis, (std::array<std::u16string, 3>{u" 1", u" 0", u" 0"}));
}

TEST_F(ContinuousDialog, EachPassIsDrawnOnceAndTheLinesFollowTheRun)
{
    Run(u"RS", u"2");
    EXPECT_EQ(Record().size(), 2);
    EXPECT_EQ(Report(), (std::vector<std::u16string>{u"回転移動( 0, 0, 1)  30°", u"拡大縮小( .8, .8, .8)"}));
}

struct LinesCase {
    const char16_t* commands;
    const char16_t* passes;
    int positions;
    std::vector<std::u16string> lines;
};

TEST_F(ContinuousDialog, OnlyUpperCaseLettersPrintTheirLineOnceWhateverRan)
{
    const LinesCase cases[] = {
        {u"rs", u"1", 1, {}},
        {u"TTT", u"1", 1, {u"平行移動( 1, 0, 0)"}},
        {u"RS", u"0", 0, {u"回転移動( 0, 0, 1)  30°", u"拡大縮小( .8, .8, .8)"}},
        {u"xyz", u"3", 0, {}},
        {u"IT", u"1", 1, {u"平行移動( 1, 0, 0)", u"対称移動( 1, 0, 0)"}},
    };
    for (const LinesCase& c : cases) {
        Session fresh(coretest::TestServices());
        InitialiseState(fresh.program().state);
        fresh.program().figure.vertexCount = 1;
        coretest::StepScript steps;
        ContinuousFields typed = OpenContinuousDialog(fresh);
        typed.commands = c.commands;
        typed.passes = c.passes;
        steps.Take(ContinuousRun(fresh, typed));
        EXPECT_EQ(fresh.lesson().record().size(), c.positions);
        EXPECT_EQ(rt::PrintedTexts(fresh.reportPanel()), c.lines);
    }
}

// A departure from the classic program, which told every refusal, one box per letter and pass:
// a long command over 32,767 passes showed millions of boxes with no way out. The first refusal
// is told, then the pupil is asked whether to go on.
TEST_F(ContinuousDialog, ARefusedLastStepDrawsNothingAndAsksOnceWhetherToGoOn)
{
    fields = OpenContinuousDialog(session);
    fields.commands = u"TR";
    fields.passes = u"3";
    fields.rotationAngle = u"0";
    script.answers = {rt::IdYes};
    script.Take(ContinuousRun(session, fields));
    EXPECT_TRUE(Record().isEmpty());
    EXPECT_EQ(script.BoxTexts(), (std::vector<std::u16string>{std::u16string(msg::kZeroAngle),
                                                              std::u16string(msg::kContinueAfterRefusal)}));
    EXPECT_EQ(script.boxes[1].style, rt::MbYesNo | rt::MbQuestion);
    EXPECT_EQ(At(1), (Vertex{5, 0, 0})) << "はい: every pass ran";
    EXPECT_EQ(rt::PrintedTexts(session.reportPanel()).size(), 2u) << "the report lines as after every run";
}

// Regression: scaling 1, 1, 1 with a count of 32,767 and a long command told its refusal once
// per letter, with no way out but ending the program. いいえ ends the run at the first.
TEST_F(ContinuousDialog, NoAfterTheFirstRefusalEndsTheRunThere)
{
    fields = OpenContinuousDialog(session);
    fields.commands = u"T" + std::u16string(5000, u'S');
    fields.passes = u"32767";
    fields.scaleFactors = {u"1", u"1", u"1"};
    script.answers = {rt::IdNo};
    script.Take(ContinuousRun(session, fields));
    ASSERT_EQ(script.boxes.size(), 2u);
    EXPECT_EQ(script.boxes[1].text, msg::kContinueAfterRefusal);
    EXPECT_EQ(At(1), (Vertex{3, 0, 0})) << "one translation, before the first refused scaling";
    EXPECT_TRUE(Record().isEmpty());
}

TEST_F(ContinuousDialog, ANumberThatDoesNotFitStoresNothingAndRunsNothing)
{
    const ProgramState before = session.program().state;
    fields = OpenContinuousDialog(session);
    fields.passes = u"40000";
    script.Take(ContinuousRun(session, fields));
    EXPECT_EQ(script.BoxTexts(), std::vector<std::u16string>{std::u16string(msg::kOverflow)});
    EXPECT_EQ(session.program().state.passes, before.passes);
    EXPECT_TRUE(Record().isEmpty());
}

TEST_F(ContinuousDialog, ACommandLabelAddsItsLetterAtTheEnd)
{
    EXPECT_EQ(WithCommandLetter(u"RS", u'R'), u"RSR");
    EXPECT_EQ(WithCommandLetter(WithCommandLetter(u"RS", u'R'), u'T'), u"RSRT");
}

} // namespace
