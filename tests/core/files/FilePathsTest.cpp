// SPDX-License-Identifier: GPL-3.0-or-later
// How folders and names are joined, and the names of the pupil's figure files.
#include "core/files/FilePaths.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(WithSeparator, JoinsOnceAndLeavesTheRootAlone)
{
    EXPECT_EQ(WithSeparator(u"/home/生徒/図形"), u"/home/生徒/図形/");
    EXPECT_EQ(WithSeparator(u"/"), u"/");
    EXPECT_EQ(WithSeparator(u"/media/usb/"), u"/media/usb/");
    EXPECT_EQ(WithSeparator(u""), u"/");
}

TEST(FigureFileName, AppendsTheExtensionOnlyToANameWithoutAPoint)
{
    const struct {
        const char16_t* typed;
        const char16_t* name;
    } cases[] = {
        {u"tri", u"tri.usd"},
        {u"三角形", u"三角形.usd"},
        {u"tri.dat", u"tri.dat"},
        {u"my.fig", u"my.fig"},
        {u"tri.usd", u"tri.usd"},
        {u"tri.", u"tri."},
        {u".usd", u".usd"},
        {u"図形．", u"図形．.usd"}, // a full-width point is no point
        {u"/media/usb.1/tri", u"/media/usb.1/tri"}, // a point anywhere, also in a folder
        {u"/home/生徒/tri", u"/home/生徒/tri.usd"},
        {u" ", u" .usd"},
        {u"", u""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FigureFileName(c.typed), c.name) << testing::PrintToString(std::u16string(c.typed));
}

} // namespace
