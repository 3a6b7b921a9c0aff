// SPDX-License-Identifier: GPL-3.0-or-later
// Str, Val, ValTyped and the rounding routines. That they ignore the locale is checked by the
// desktop's tests (tests/platform/NumbersUnderLocaleTest.cpp), which can switch to one.
#include "core/runtime/BasicNumbers.h"
#include "core/runtime/BitCast.h"
#include "core/runtime/RuntimeError.h"
#include "runtime/BasicNumbersCases.h"
#include "support/ErrorOf.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>

namespace {

using numbers_cases::kStrSingle;
using numbers_cases::kVal;
using numbers_cases::Utf16;

// For the messages of failed checks.
std::string Printed(const std::u16string& text)
{
    // A UTF-16 string has no output operator for the narrow streams that failure messages use, so
    // GoogleTest's printer turns it into readable text.
    return ::testing::PrintToString(text);
}

TEST(StrSingle, GivesTheClassicText)
{
    for (const auto& c : kStrSingle)
        EXPECT_EQ(rt::Str(c.value), Utf16(c.text)) << c.text;
}

TEST(StrSingle, RoundsBeforeChoosingTheForm)
{
    // 9999999.5 is not a single; the largest single below 1E+7 with a fraction rounds up.
    EXPECT_EQ(rt::Str(9999999.9), u" 9999999.9");
    // From 8388608 upwards singles are whole numbers, so the one just below 1E+7 is 9999999, which
    // still fits the seven digits of the plain form.
    EXPECT_EQ(rt::Str(std::nextafter(1e7f, 0.0f)), u" 9999999");
    // 0.00009999999 rounds to 7 digits as 9.999999E-05 and stays in exponent form,
    // 0.000099999999 rounds to 1E-04 and is plain.
    EXPECT_EQ(rt::Str(static_cast<float>(0.00009999999)), u" 9.999999E-05");
    EXPECT_EQ(rt::Str(static_cast<float>(0.000099999999)), u" .0001");
}

// Only the presence of a text is required; its wording is left open.
TEST(StrSingle, SurvivesInfinityAndNaN)
{
    EXPECT_FALSE(rt::Str(std::numeric_limits<float>::infinity()).empty());
    EXPECT_FALSE(rt::Str(-std::numeric_limits<float>::infinity()).empty());
    EXPECT_FALSE(rt::Str(std::numeric_limits<float>::quiet_NaN()).empty());
}

TEST(StrSingle, ReadsBackAsTheSameSingle)
{
    // Seven digits are not always enough for a single; the text must at least read back as
    // the single nearest to it, and the reading must agree with the text's own rounding.
    std::mt19937 rng(7);
    // These bit patterns are the non-negative finite singles, subnormals included: the sign bit is
    // clear, and the next pattern, 0x7F800000, is infinity.
    std::uniform_int_distribution<uint32_t> bits(0, 0x7F7FFFFFu);
    for (int i = 0; i < 20000; ++i) {
        const float f = rt::BitCast<float>(bits(rng));
        const std::u16string text = rt::Str(f);
        // Val gives a double, and the cast rounds it once more. Even FLT_MAX causes no overflow
        // here, since its text, 3.402823E+38, lies below it.
        const float back = static_cast<float>(rt::Val(text));
        char expected[32];
        // One digit before the point and six after it make seven, the number that Str gives for a
        // single.
        std::snprintf(expected, sizeof expected, "%.6e", static_cast<double>(f));
        // The bits are compared, so even a difference in the last place or in the sign of zero
        // counts.
        EXPECT_EQ(rt::BitCast<uint32_t>(back), rt::BitCast<uint32_t>(std::strtof(expected, nullptr)))
            << Printed(text);
    }
}

struct StrDoubleCase {
    double value;
    const char16_t* text;
};

// Fifteen digits are the limit of the plain form: 123456789012345 stays plain, 1e15 would need
// sixteen and takes an exponent. The sum 0.1 + 0.2 is slightly above 0.3 as a double, but the
// excess lies beyond the fifteenth digit and vanishes.
const StrDoubleCase kStrDouble[] = {
    {0.8, u" .8"},
    {-0.25, u"-.25"},
    {1.0 / 3.0, u" .333333333333333"},
    {123456789012345.0, u" 123456789012345"},
    {1e15, u" 1E+15"},
    {1e-5, u" 1E-05"},
    {0.0001, u" .0001"},
    {-1e300, u"-1E+300"},
    {0.0, u" 0"},
    {0.1 + 0.2, u" .3"},
};

TEST(StrDouble, GivesFifteenDigits)
{
    for (const auto& c : kStrDouble)
        EXPECT_EQ(rt::Str(c.value), c.text) << Printed(c.text);
}

TEST(StrInt, HasTheSignBlank)
{
    EXPECT_EQ(rt::Str(70), u" 70");
    EXPECT_EQ(rt::Str(-3), u"-3");
    EXPECT_EQ(rt::Str(0), u" 0");
    // The smallest int is written as a difference because 2147483648 does not fit an int; its
    // negation would have a wider type and not select the int overload.
    EXPECT_EQ(rt::Str(-2147483647 - 1), u"-2147483648");
}

TEST(Val, ReadsTheLeadingNumber)
{
    for (const auto& c : kVal)
        EXPECT_EQ(rt::Val(c.text), c.value) << Printed(c.text);
}

TEST(Val, NeverGivesNegativeZero)
{
    // Negative zero compares equal to zero, so only the sign bit can tell them apart.
    EXPECT_FALSE(std::signbit(rt::Val(u"-0")));
    EXPECT_FALSE(std::signbit(rt::Val(u"-0.0e5")));
}

TEST(Val, OverflowsBeyondTheDoubleRange)
{
    // The hexadecimal and the octal text are both 2^32, the first value that needs more than 32
    // bits; &HFFFFFFFF still fits and reads as -1.
    for (const char16_t* text : {u"1E400", u"-1e309", u"&H100000000", u"&O40000000000"})
        EXPECT_EQ(ErrorOf([&] { rt::Val(text); }), rt::ErrOverflow) << Printed(text);
}

TEST(Val, RoundsLongDigitStringsCorrectly)
{
    // 2^53 + 1 lies halfway between two doubles: ties go to even, unless a digit far beyond
    // the first hundreds says the text is above the halfway point.
    const std::u16string halfway = u"9007199254740993." + std::u16string(900, u'0');
    // The zeros leave an exact tie, and the even neighbour is the lower one. In the next check the
    // 901st decimal lifts the value above the tie, so the upper neighbour is right; a reader that
    // cuts long digit strings off would miss it.
    EXPECT_EQ(rt::Val(halfway), 9007199254740992.0);
    EXPECT_EQ(rt::Val(halfway + u"1"), 9007199254740994.0);
    // The same digits behind 900 zeros: the exponent 916 is 900 for those zeros plus 16 for the
    // digits, and the final 1 again breaks the tie upwards.
    EXPECT_EQ(rt::Val(u"0." + std::u16string(900, u'0') + u"9007199254740993" + std::u16string(900, u'0') +
                      u"1e916"),
              9007199254740994.0);
}

TEST(Val, CopesWithHugeInputs)
{
    // Leading zeros must not count towards the size of the number, however many there are.
    EXPECT_EQ(rt::Val(std::u16string(1'000'000, u'0') + u"1"), 1.0);
    // A value too small for a double becomes 0 without an error; only values that are too large
    // raise one.
    EXPECT_EQ(rt::Val(std::u16string(u".").append(1'000'000, u'0').append(u"1")), 0.0);
    EXPECT_EQ(rt::Val(std::u16string(1'000'000, u' ')), 0.0);
    EXPECT_EQ(ErrorOf([] { rt::Val(std::u16string(1'000'000, u'9')); }), rt::ErrOverflow);
    // The exponent itself has a million digits, so it must not wrap round while it is being read:
    // a wrapped value could turn the tiny number into a large one.
    EXPECT_EQ(rt::Val(std::u16string(u"1e-").append(1'000'000, u'9')), 0.0);
    EXPECT_EQ(ErrorOf([] { rt::Val(std::u16string(u"&H").append(1'000'000, u'F')); }), rt::ErrOverflow);
}

TEST(Val, AgreesWithTheCLibraryOnPlainDecimals)
{
    std::mt19937 rng(11);
    // Exponents up to 330 on either side reach past the double range, so overflow and underflow
    // both occur.
    std::uniform_int_distribution<int> digit(0, 9), length(1, 25), exponent(-330, 330);
    for (int i = 0; i < 20000; ++i) {
        std::string text = i % 2 ? "-" : "";
        for (int n = length(rng); n > 0; --n)
            text += static_cast<char>('0' + digit(rng));
        text += '.';
        for (int n = length(rng); n > 0; --n)
            text += static_cast<char>('0' + digit(rng));
        text += 'e' + std::to_string(exponent(rng));
        const double expected = std::strtod(text.c_str(), nullptr);
        // Where strtod gives infinity, Val must raise its overflow error. Elsewhere the two must
        // agree exactly; adding 0.0 to the expected value turns a negative zero into the plain
        // zero that Val gives.
        if (std::isinf(expected))
            EXPECT_EQ(ErrorOf([&] { rt::Val(Utf16(text.c_str())); }), rt::ErrOverflow) << text;
        else
            EXPECT_EQ(rt::Val(Utf16(text.c_str())), expected + 0.0) << text;
    }
}

TEST(Val, AnyTextGivesANumberOrOverflow)
{
    const char16_t alphabet[] = u"0123456789+-.eEdD&HhOoF \t\n\rx,\u3000\uFFFD";
    std::mt19937 rng(5);
    // The array ends with a terminating zero, so its last real character has the index size - 2.
    std::uniform_int_distribution<std::size_t> pick(0, std::size(alphabet) - 2);
    // Length 0 puts the empty text among the inputs.
    std::uniform_int_distribution<int> length(0, 40);
    for (int i = 0; i < 50000; ++i) {
        std::u16string text;
        for (int n = length(rng); n > 0; --n)
            text += alphabet[pick(rng)];
        try {
            EXPECT_TRUE(std::isfinite(rt::Val(text))) << Printed(text);
        } catch (const rt::RuntimeError& e) {
            // Overflow is the one error allowed; a runtime error with another number fails here,
            // and an exception of another type fails the test.
            EXPECT_EQ(e.number(), rt::ErrOverflow) << Printed(text);
        }
    }
}

// Digits, signs, point and exponent letter may all be full-width, and the ideographic space is
// skipped like a blank. Plain Val reads full-width digits as 0, so typed text has to go through
// ValTyped.
TEST(ValTyped, ReadsFullWidthFigures)
{
    EXPECT_EQ(rt::ValTyped(u"１２．５"), 12.5);
    EXPECT_EQ(rt::ValTyped(u"－３"), -3.0);
    EXPECT_EQ(rt::ValTyped(u"＋１Ｅ２"), 100.0);
    EXPECT_EQ(rt::ValTyped(u"２ｅ－１"), 0.2);
    EXPECT_EQ(rt::ValTyped(u"１\u3000２"), 12.0);
    EXPECT_EQ(rt::ValTyped(u"1.5"), 1.5);
    EXPECT_EQ(rt::ValTyped(u"あ１"), 0.0);
}

struct RoundCase {
    double value;
    int expected; // 0 with error set when it overflows
    int error;
};

TEST(CInt, RoundsTiesToEven)
{
    // The range is checked after rounding. 32767.5 goes to the even 32768 and overflows, while
    // -32768.5 goes to -32768 and just fits in 16 bits.
    const RoundCase cases[] = {
        {2.5, 2, 0},          {3.5, 4, 0},         {-2.5, -2, 0},       {-3.5, -4, 0},
        {0.5, 0, 0},          {1.4999, 1, 0},      {32767.4, 32767, 0}, {-32768.5, -32768, 0},
        {32767.5, 0, rt::ErrOverflow}, {-32769.0, 0, rt::ErrOverflow}, {1e300, 0, rt::ErrOverflow},
        {std::nan(""), 0, rt::ErrOverflow},
    };
    for (const auto& c : cases) {
        // When CInt throws, the assignment does not happen and got stays 0, which is why the
        // overflow rows expect 0.
        int got = 0;
        EXPECT_EQ(ErrorOf([&] { got = rt::CInt(c.value); }), c.error) << c.value;
        EXPECT_EQ(got, c.expected) << c.value;
    }
}

TEST(CLng, RoundsTiesToEvenIn32Bits)
{
    // The same rule at the 32-bit limits: 2147483647.5 rounds to 2147483648 and overflows,
    // -2147483648.5 rounds back to the smallest int.
    const RoundCase cases[] = {
        {2.5, 2, 0},
        {3.5, 4, 0},
        {2147483647.4, 2147483647, 0},
        {-2147483648.5, -2147483647 - 1, 0},
        {2147483647.5, 0, rt::ErrOverflow},
        {-2147483649.0, 0, rt::ErrOverflow},
    };
    for (const auto& c : cases) {
        int got = 0;
        EXPECT_EQ(ErrorOf([&] { got = rt::CLng(c.value); }), c.error) << c.value;
        EXPECT_EQ(got, c.expected) << c.value;
    }
}

TEST(CSng, RefusesWhatASingleCannotHold)
{
    EXPECT_EQ(rt::CSng(0.1), 0.1f);
    // This double lies slightly below FLT_MAX, and the nearest single is FLT_MAX itself.
    EXPECT_EQ(rt::CSng(3.4028234e38), FLT_MAX);
    EXPECT_EQ(ErrorOf([] { rt::CSng(1e39); }), rt::ErrOverflow);
    EXPECT_EQ(ErrorOf([] { rt::CSng(std::nan("")); }), rt::ErrOverflow);
    // Both operands fit a single and only the result does not, so the arithmetic helpers must
    // check what they return.
    EXPECT_EQ(ErrorOf([] { rt::MulSingle(FLT_MAX, 2.0f); }), rt::ErrOverflow);
    EXPECT_EQ(ErrorOf([] { rt::AddSingle(FLT_MAX, FLT_MAX); }), rt::ErrOverflow);
}

} // namespace
