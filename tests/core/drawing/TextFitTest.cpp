// SPDX-License-Identifier: GPL-3.0-or-later
// How much of a text line is laid out: what can show in the room to the right of the point.
#include "core/drawing/TextFit.h"

#include "support/FakeText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class VisibleStart : public ::testing::Test {
protected:
    coretest::FakeText text;
    rt::FontDescription font{u"ＭＳ ゴシック", 14.25, true};

    double Width(std::u16string_view line) { return coretest::FakeText::Width(line); }
    std::u16string_view Start(std::u16string_view line, double room) { return rt::VisibleStart(line, font, text, room); }
};

TEST_F(VisibleStart, ShortLinesAreLaidOutWhole)
{
    const std::u16string line(256, u'A');
    EXPECT_EQ(Start(line, 10).size(), line.size());
    EXPECT_EQ(Start(u"図形", 1).size(), 2u);
    EXPECT_EQ(text.measured, 0) << "short lines are not measured";
}

TEST_F(VisibleStart, LongLinesAreCutJustPastTheRoom)
{
    for (const double room : {1.0, 200.0, 5000.0}) {
        const std::u16string line(1'000'000, u'A');
        const std::u16string_view start = Start(line, room);
        EXPECT_GT(Width(start), room + text.WidestCharacter(font)) << room;
        EXPECT_LE(static_cast<double>(start.size()), 2 * (room / Width(u"A") + 256)) << room;
        EXPECT_EQ(start.data(), line.data()) << "a start of the line itself";
    }
}

TEST_F(VisibleStart, ALongLineThatFitsIsLaidOutWhole)
{
    const std::u16string line(1'000, u'A');
    EXPECT_EQ(Start(line, 1e6).size(), line.size());
}

TEST_F(VisibleStart, NothingShowsWithoutRoom)
{
    EXPECT_TRUE(Start(u"A", 0).empty());
    EXPECT_TRUE(Start(std::u16string(1'000'000, u'A'), -5).empty());
}

TEST_F(VisibleStart, SurrogatePairsStayWhole)
{
    std::u16string line;
    for (int i = 0; i < 100'000; ++i)
        line += u"\U0002000B"; // one character, two UTF-16 units
    const std::u16string_view start = Start(line, 100);
    ASSERT_LT(start.size(), line.size());
    EXPECT_EQ(start.size() % 2, 0u);
    EXPECT_TRUE(start.back() >= 0xDC00 && start.back() <= 0xDFFF) << "ends on a low surrogate";
}

TEST_F(VisibleStart, CharactersWithoutWidthAreLaidOutOnlyToABound)
{
    const std::u16string line(1'000'000, u'\u200B'); // zero-width space
    const std::u16string_view start = Start(line, 100);
    EXPECT_LT(start.size(), line.size());
    EXPECT_GE(start.size(), 1u << 16);
}

} // namespace
