// SPDX-License-Identifier: GPL-3.0-or-later
// The transformations as data: each row's letter, kind, step and report line.
#include "model/ModelFixture.h"

#include "core/model/Messages.h"
#include "core/model/ReportLines.h"
#include "core/model/TransformationTable.h"
#include "core/model/Transformations.h"

#include <string>
#include <vector>

namespace {

struct RowCase {
    char16_t letter;
    char16_t lower;
    TransformationKind kind;
    Outcome (*reference)(Program& program); // the operation the row's step must be
    const char16_t* report;                 // its report line from the start-up values
};

Outcome RotateByTheState(Program& program)
{
    return RotateAboutAxis(program, program.state.rotationAngle, program.state.rotationAxis);
}

// In the order the continuous dialog prints their report lines.
const RowCase kRows[] = {
    {u'T', u't', TransformationKind::Translation, &Translate, u"平行移動( 1, 0, 0)"},
    {u'R', u'r', TransformationKind::Rotation, &RotateByTheState, u"回転移動( 0, 0, 1)  30°"},
    {u'S', u's', TransformationKind::Scaling, &Scale, u"拡大縮小( .8, .8, .8)"},
    {u'I', u'i', TransformationKind::Reflection, &ReflectAboutAxis, u"対称移動( 1, 0, 0)"},
};

TEST(TransformationTable, RowsComeInTheReportOrderTRSI)
{
    ProgramState state;
    InitialiseState(state);
    const auto rows = Transformations();
    ASSERT_EQ(rows.size(), std::size(kRows));
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].letter, kRows[i].letter);
        EXPECT_EQ(rows[i].kind, kRows[i].kind);
        EXPECT_EQ(rows[i].report(state), kRows[i].report);
        EXPECT_EQ(&TransformationOf(kRows[i].kind), &rows[i]);
        EXPECT_EQ(TransformationOfLetter(kRows[i].letter), &rows[i]);
        EXPECT_EQ(TransformationOfLetter(kRows[i].lower), &rows[i]);
    }
}

// The step of a row, reached by either case of its letter, is its operation with the state's
// parameters: the same figure, bit for bit, and the same outcome.
TEST(TransformationTable, BothCasesOfALetterRunTheRowsOperation)
{
    for (const RowCase& c : kRows) {
        SCOPED_TRACE(testing::PrintToString(std::u16string(1, c.letter)));
        std::vector<Program> programs(3);
        for (Program& p : programs) {
            InitialiseState(p.state);
            p.state.reflectionAxis = {0, 1, 1};
            p.figure.vertices[0] = {1, 2, 3};
            p.figure.vertices[1] = {-0.5f, 0.25f, 7};
            p.figure.vertexCount = 2;
        }
        const Outcome expected = c.reference(programs[0]);
        ASSERT_TRUE(expected.done());
        EXPECT_TRUE(TransformationOfLetter(c.letter)->step(programs[1]).done());
        EXPECT_TRUE(TransformationOfLetter(c.lower)->step(programs[2]).done());
        for (int p = 1; p < 3; ++p) {
            EXPECT_TRUE(SameFigureStore(programs[p].figure, programs[0].figure)) << p;
            EXPECT_TRUE(SameTriple(programs[p].state.reflectionAxis, programs[0].state.reflectionAxis)) << p;
        }
    }
}

TEST(TransformationTable, RefusalsOfTheStepAreTheOperationsOwn)
{
    Program program;
    InitialiseState(program.state);
    program.state.translation = {};
    program.state.rotationAngle = 0;
    program.state.scaleFactors = {1, 1, 1};
    program.state.reflectionAxis = {};
    const std::u16string_view reasons[] = {msg::kZeroTranslation, msg::kZeroAngle, msg::kUnitScale, msg::kBadAxis};
    for (size_t i = 0; i < std::size(kRows); ++i)
        ExpectNotDone(TransformationOfLetter(kRows[i].letter)->step(program), Outcome::Kind::Refused, reasons[i]);
}

TEST(TransformationTable, AnyOtherCharacterRunsNothing)
{
    // Other letters and marks, and characters whose low byte is a command letter: the
    // full-width ｒ (U+FF52), the half-width ｴ (U+FF74), Ŕ (U+0154).
    for (const char16_t c : {u'x', u'A', u'U', u'j', u' ', u'.', u'\0', u'Ｔ', u'ｒ', u'ｴ', u'Ŕ', u'ı', u'İ'})
        EXPECT_EQ(TransformationOfLetter(c), nullptr) << static_cast<int>(c);
}

} // namespace
