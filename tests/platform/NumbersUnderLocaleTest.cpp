// SPDX-License-Identifier: GPL-3.0-or-later
// The core's Str and Val under the locale the toolkit sets from the user's environment. The core
// never asks the C library, so they cannot read the locale; this checks that it stays so, here
// where a test can switch the process to a decimal-comma locale. (The core's own tests of them,
// tests/core/runtime/BasicNumbersTest.cpp, run on every build, the WebAssembly one included.)
#include "core/runtime/BasicNumbers.h"
#include "core/runtime/BasicNumbersCases.h"
#include "support/DecimalCommaLocale.h"
#include "support/ErrorOf.h"

#include <gtest/gtest.h>

namespace {

using numbers_cases::kStrSingle;
using numbers_cases::kVal;
using numbers_cases::Utf16;

// Regression: under a decimal-comma locale (LANG=de_DE.UTF-8 and the like, which the toolkit
// applies at start-up) Val ended in the C library's strtod and read " .8" as 0 and "1.5" as 1:
// the first catalogue figure became one point and a typed count of 1 ran nothing.
TEST(Val, ReadsThePointUnderADecimalCommaLocale)
{
    const DecimalCommaLocale locale;
    ASSERT_TRUE(locale.active()) << locale.why();
    for (const auto& c : kVal)
        EXPECT_EQ(rt::Val(c.text), c.value) << ::testing::PrintToString(std::u16string(c.text));
    EXPECT_EQ(rt::Val(u"1,5"), 1.0) << "a comma is no decimal point in any locale";
    EXPECT_EQ(rt::Val(std::u16string(u"9007199254740993.").append(900, u'0').append(u"1")), 9007199254740994.0);
    EXPECT_EQ(rt::ValTyped(u"１２．５"), 12.5);
    EXPECT_EQ(ErrorOf([] { rt::Val(u"1.5E400"); }), rt::ErrOverflow);
    for (const auto& c : kStrSingle)
        EXPECT_EQ(rt::Str(c.value), Utf16(c.text)) << c.text;
    EXPECT_EQ(rt::Str(0.1), u" .1");
    EXPECT_EQ(rt::Str(-12345), u"-12345");
}

} // namespace
