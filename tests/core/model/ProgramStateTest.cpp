// SPDX-License-Identifier: GPL-3.0-or-later
// The state record's start-up values.
#include "model/ModelFixture.h"

#include "core/runtime/BitCast.h"

#include <cmath>
#include <cstdint>

namespace {

// Checks the values InitialiseState writes into a state record, on a fresh record and on one
// already in use. Comparisons are exact, since start values are stored as given and not
// calculated, apart from the radians per degree, which have a test of their own.
TEST(ProgramStateTest, StartUpValues)
{
    ProgramState s;
    InitialiseState(s);
    EXPECT_TRIPLE_EQ(s.translation, (Triple{1, 0, 0}));
    EXPECT_TRIPLE_EQ(s.scaleFactors, (Triple{0.8f, 0.8f, 0.8f}));
    EXPECT_TRIPLE_EQ(s.rotationAxis, (Triple{0, 0, 1}));
    EXPECT_EQ(s.rotationAngle, 30.0f);
    EXPECT_TRIPLE_EQ(s.reflectionAxis, (Triple{1, 0, 0}));
    EXPECT_EQ(s.passes, 1);
    EXPECT_EQ(s.displayMode, 3);
    EXPECT_EQ(s.showNames, kFalse);
    EXPECT_EQ(s.clearPrevious, kFalse);
    EXPECT_EQ(s.showCircles, kTrue);
    EXPECT_EQ(s.depthX, 2.5f);
    EXPECT_EQ(s.depthY, 6.25f);
    EXPECT_EQ(s.lineBreak, u"\r\n");
    // The length is checked as well, so the line break is exactly the two characters CR and LF.
    EXPECT_EQ(s.lineBreak.size(), 2u);
}

TEST(ProgramStateTest, RadiansPerDegreeIsTheDoubleQuotientStoredAsASingle)
{
    ProgramState s;
    InitialiseState(s);
    // atan(1) is π/4, so dividing by 45 gives π/180. The division is done in double and rounded to
    // single once; dividing in singles could differ in the last bit, which comparing the bits
    // would show.
    EXPECT_EQ(rt::BitCast<uint32_t>(s.radiansPerDegree),
              rt::BitCast<uint32_t>(static_cast<float>(std::atan(1.0) / 45.0)));
    EXPECT_EQ(s.radiansPerDegree, 0.017453292f);
}

TEST(ProgramStateTest, FieldsWithoutAStartValueStayZeroOrEmpty)
{
    ProgramState s;
    InitialiseState(s);
    EXPECT_EQ(s.translationCount, 0.0f);
    EXPECT_EQ(s.scalingCount, 0);
    EXPECT_EQ(s.rotationCount, 0.0f);
    EXPECT_TRUE(s.commands.empty());
    // The loop covers every entry, whatever the size of the array.
    for (const std::u16string& base : s.catalogueBases)
        EXPECT_TRUE(base.empty());
}

TEST(ProgramStateTest, EveryStartGivesTheStartValuesAgain)
{
    ProgramState s;
    InitialiseState(s);
    // Each value set here differs from its start value, so a field that the second call failed to
    // write would be noticed.
    s.translation = {0, 2, 0};
    s.rotationAngle = 45;
    s.scaleFactors = {2, 2, 2};
    s.reflectionAxis = {0, 1, 0};
    s.passes = 7;
    s.displayMode = 2;
    s.showNames = kTrue;
    s.clearPrevious = kTrue;
    s.showCircles = kFalse;
    InitialiseState(s);
    EXPECT_TRIPLE_EQ(s.translation, (Triple{1, 0, 0}));
    EXPECT_EQ(s.rotationAngle, 30.0f);
    EXPECT_TRIPLE_EQ(s.scaleFactors, (Triple{0.8f, 0.8f, 0.8f}));
    EXPECT_TRIPLE_EQ(s.reflectionAxis, (Triple{1, 0, 0}));
    EXPECT_EQ(s.passes, 1);
    EXPECT_EQ(s.displayMode, 3);
    EXPECT_EQ(s.showNames, kFalse);
    EXPECT_EQ(s.clearPrevious, kFalse);
    EXPECT_EQ(s.showCircles, kTrue);
}

} // namespace
