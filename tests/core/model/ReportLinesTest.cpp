// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the report panel: vectors, numbers and the report line of each operation.
#include "core/model/ProgramState.h"
#include "core/model/ReportLines.h"

#include <gtest/gtest.h>

namespace {

struct VectorCase {
    float x, y, z;
    const char16_t* text;
};

const VectorCase kVectors[] = {
    {1, 0, 0, u"( 1, 0, 0)"},
    {0.8f, 0.8f, 0.8f, u"( .8, .8, .8)"},
    {-1, 2.5f, 0, u"(-1, 2.5, 0)"},
    {0, 0, 0, u"( 0, 0, 0)"},
    {-0.5f, 100, 1234567, u"(-.5, 100, 1234567)"},
};

// The blank after the opening bracket is the sign place of the first number: 1 gives "( 1, ...",
// while -1 puts its minus there, as in "(-1, 2.5, 0)".
TEST(ReportTexts, VectorText)
{
    for (const VectorCase& c : kVectors) {
        EXPECT_EQ(VectorText(c.x, c.y, c.z), c.text);
        // The overload that takes a Triple must give the same text as the one with three floats.
        EXPECT_EQ(VectorText(Triple{c.x, c.y, c.z}), c.text);
    }
}

struct NumCase {
    float value;
    const char16_t* text;
};

const NumCase kNums[] = {
    {0.8f, u".8"}, {-2, u"-2"}, {0, u"0"}, {12.5f, u"12.5"}, {-0.25f, u"-.25"}, {1e10f, u"1E+10"},
};

// Without the sign blank 0.8 becomes ".8"; a minus stays, so -0.25 becomes "-.25".
TEST(ReportTexts, NumTextDropsTheLeadingBlank)
{
    for (const NumCase& c : kNums)
        EXPECT_EQ(NumText(c.value), c.text) << c.value;
}

TEST(ReportTexts, ReportLinesOfTheFourOperations)
{
    ProgramState state;
    InitialiseState(state);
    EXPECT_EQ(TranslationReport(state), u"平行移動( 1, 0, 0)");
    EXPECT_EQ(RotationReport(state), u"回転移動( 0, 0, 1)  30\u00B0");
    EXPECT_EQ(ScalingReport(state), u"拡大縮小( .8, .8, .8)");
    EXPECT_EQ(ReflectionReport(state), u"対称移動( 1, 0, 0)");
    // The angle's sign place comes after a blank of its own, so 30 stands behind two blanks and
    // -30 behind one.
    state.rotationAngle = -30;
    EXPECT_EQ(RotationReport(state), u"回転移動( 0, 0, 1) -30\u00B0");
    state.translation = {0, 2, 0};
    EXPECT_EQ(TranslationReport(state), u"平行移動( 0, 2, 0)");
}

} // namespace
