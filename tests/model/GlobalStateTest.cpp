// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModelFixture.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace {

// Checks the values that InitGlobalState puts into a GlobalState: the fields with a start value,
// the derived degree factor, and the fields that begin as zero or empty. The last test changes
// some fields and calls it again, since a second start must not keep earlier settings.
TEST(GlobalStateTest, StartUpValues)
{
    GlobalState s;
    InitGlobalState(s);
    EXPECT_TRIPLE_EQ(s.kyori, (Triple{1, 0, 0}));
    EXPECT_TRIPLE_EQ(s.bairitsu, (Triple{0.8f, 0.8f, 0.8f}));
    EXPECT_TRIPLE_EQ(s.rAxis, (Triple{0, 0, 1}));
    EXPECT_EQ(s.rAngle, 30.0f);
    EXPECT_TRIPLE_EQ(s.taishoAxis, (Triple{1, 0, 0}));
    EXPECT_EQ(s.nRepeat, 1);
    EXPECT_EQ(s.displayMode, 3);
    EXPECT_EQ(s.showNames, kFalse);
    EXPECT_EQ(s.clearPrevious, kFalse);
    EXPECT_EQ(s.depthX, 2.5f);
    EXPECT_EQ(s.depthY, 6.25f);
    EXPECT_EQ(s.crlf, QStringLiteral("\r\n"));
    EXPECT_EQ(s.crlf.size(), 2);
}

TEST(GlobalStateTest, DegToRadIsTheDoubleQuotientStoredAsASingle)
{
    GlobalState s;
    InitGlobalState(s);
    // Compared bit by bit, so a result off by one last place fails. atan(1) is a quarter of pi;
    // divided by 45 in double and then rounded once to a single, it gives pi / 180, about
    // 0.0174533.
    EXPECT_EQ(std::bit_cast<uint32_t>(s.degToRad),
              std::bit_cast<uint32_t>(static_cast<float>(std::atan(1.0) / 45.0)));
    EXPECT_EQ(s.degToRad, 0.017453292f);
}

TEST(GlobalStateTest, FieldsWithoutAStartValueStayZeroOrEmpty)
{
    GlobalState s;
    InitGlobalState(s);
    EXPECT_EQ(s.iCount, 0.0f);
    EXPECT_EQ(s.sCount, 0);
    EXPECT_EQ(s.rCount, 0.0f);
    EXPECT_TRUE(s.cmd.isEmpty());
    for (const QString& base : s.catalogueBases)
        EXPECT_TRUE(base.isEmpty());
}

TEST(GlobalStateTest, EveryStartGivesTheStartValuesAgain)
{
    GlobalState s;
    InitGlobalState(s);
    // Each value differs from its start value, so a field that the second call left out would show
    // below.
    s.kyori = {0, 2, 0};
    s.rAngle = 45;
    s.bairitsu = {2, 2, 2};
    s.taishoAxis = {0, 1, 0};
    s.nRepeat = 7;
    s.displayMode = 2;
    s.showNames = kTrue;
    s.clearPrevious = kTrue;
    InitGlobalState(s);
    EXPECT_TRIPLE_EQ(s.kyori, (Triple{1, 0, 0}));
    EXPECT_EQ(s.rAngle, 30.0f);
    EXPECT_TRIPLE_EQ(s.bairitsu, (Triple{0.8f, 0.8f, 0.8f}));
    EXPECT_TRIPLE_EQ(s.taishoAxis, (Triple{1, 0, 0}));
    EXPECT_EQ(s.nRepeat, 1);
    EXPECT_EQ(s.displayMode, 3);
    EXPECT_EQ(s.showNames, kFalse);
    EXPECT_EQ(s.clearPrevious, kFalse);
}

} // namespace
