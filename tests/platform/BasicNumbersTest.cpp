// SPDX-License-Identifier: GPL-3.0-or-later
// Str, Val, ValTyped and the rounding routines.
#include "platform/core/BasicNumbers.h"
#include "support/ErrorOf.h"
#include "platform/core/RuntimeError.h"
#include "support/DecimalCommaLocale.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <limits>
#include <random>

namespace {

// Checks the conversions between numbers and text and the roundings to narrower types. Tables hold
// the exact texts and values, and random inputs with fixed seeds are compared with the C library,
// so a failure comes again on the next run. The tables for Val and for singles serve twice: once
// in the normal locale and once under a decimal-comma one, where the results must be the same.
// Overflow is expected as a RuntimeError, which ErrorOf turns into its number, with 0 for no
// error.
struct StrSingleCase {
    float value;
    const char* text;
};

// A number that is not negative starts with a blank in place of the sign, and a fraction has no
// zero before the point. Seven significant digits are kept, so 1234567.8 gives 1234568. From 1E+07
// upwards and below .0001 the exponent form is used, with at least two exponent digits.
const StrSingleCase kStrSingle[] = {
    {0.8f, " .8"},
    {-0.25f, "-.25"},
    {1.5f, " 1.5"},
    {0.0f, " 0"},
    {-0.0f, " 0"},
    {1.0f, " 1"},
    {-1.0f, "-1"},
    {30.0f, " 30"},
    {70.0f, " 70"},
    {1e7f, " 1E+07"},
    {-1e7f, "-1E+07"},
    {9999999.0f, " 9999999"},
    {1234567.8f, " 1234568"},
    {1e-5f, " 1E-05"},
    {1e-4f, " .0001"},
    {-4.371139e-08f, "-4.371139E-08"},
    {1.0f / 3.0f, " .3333333"},
    {0.1f, " .1"},
    {2.0f / 3.0f, " .6666667"},
    {1.234568e10f, " 1.234568E+10"},
    {123456.7f, " 123456.7"},
    {0.000123f, " .000123"},
    {-0.00001234f, "-1.234E-05"},
    {FLT_MAX, " 3.402823E+38"},
    {1e-40f, " 9.999946E-41"}, // a subnormal
    {12345678.0f, " 1.234568E+07"},
    {100.0f, " 100"},
    {0.5f, " .5"},
};

TEST(StrSingle, GivesTheClassicText)
{
    for (const auto& c : kStrSingle)
        EXPECT_EQ(rt::Str(c.value), QString::fromLatin1(c.text)) << c.text;
}

TEST(StrSingle, RoundsBeforeChoosingTheForm)
{
    // 9999999.5 is not a single; the largest single below 1E+7 with a fraction rounds up.
    EXPECT_EQ(rt::Str(9999999.9), QStringLiteral(" 9999999.9"));
    // Singles between 2^23 and 2^24 are whole numbers 1 apart, so the neighbour below 1E+7 is
    // exactly 9999999.
    EXPECT_EQ(rt::Str(std::nextafter(1e7f, 0.0f)), QStringLiteral(" 9999999"));
    // 0.00009999999 rounds to 7 digits as 9.999999E-05 and stays in exponent form,
    // 0.000099999999 rounds to 1E-04 and is plain.
    EXPECT_EQ(rt::Str(static_cast<float>(0.00009999999)), QStringLiteral(" 9.999999E-05"));
    EXPECT_EQ(rt::Str(static_cast<float>(0.000099999999)), QStringLiteral(" .0001"));
}

TEST(StrSingle, SurvivesInfinityAndNaN)
{
    // Any text will do here; what counts is that the conversion returns one instead of failing.
    EXPECT_FALSE(rt::Str(std::numeric_limits<float>::infinity()).isEmpty());
    EXPECT_FALSE(rt::Str(-std::numeric_limits<float>::infinity()).isEmpty());
    EXPECT_FALSE(rt::Str(std::numeric_limits<float>::quiet_NaN()).isEmpty());
}

TEST(StrSingle, ReadsBackAsTheSameSingle)
{
    // Seven digits are not always enough for a single; the text must at least read back as
    // the single nearest to it, and the reading must agree with the text's own rounding.
    std::mt19937 rng(7);
    // These bit patterns run from zero to FLT_MAX, which leaves out negative numbers, infinities
    // and NaN.
    std::uniform_int_distribution<uint32_t> bits(0, 0x7F7FFFFFu);
    for (int i = 0; i < 20000; ++i) {
        const float f = std::bit_cast<float>(bits(rng));
        const QString text = rt::Str(f);
        const float back = static_cast<float>(rt::Val(text));
        char expected[32];
        // Six digits after the point make seven significant digits, as many as Str keeps, so both
        // texts must lead to the same single.
        std::snprintf(expected, sizeof expected, "%.6e", static_cast<double>(f));
        EXPECT_EQ(std::bit_cast<uint32_t>(back), std::bit_cast<uint32_t>(std::strtof(expected, nullptr)))
            << text.toStdString();
    }
}

struct StrDoubleCase {
    double value;
    const char* text;
};

// Doubles keep fifteen digits: 0.1 + 0.2 is 0.30000000000000004 and shows as .3. A whole number of
// fifteen digits stays plain, while 1E+15, with sixteen, takes the exponent form.
const StrDoubleCase kStrDouble[] = {
    {0.8, " .8"},
    {-0.25, "-.25"},
    {1.0 / 3.0, " .333333333333333"},
    {123456789012345.0, " 123456789012345"},
    {1e15, " 1E+15"},
    {1e-5, " 1E-05"},
    {0.0001, " .0001"},
    {-1e300, "-1E+300"},
    {0.0, " 0"},
    {0.1 + 0.2, " .3"},
};

TEST(StrDouble, GivesFifteenDigits)
{
    for (const auto& c : kStrDouble)
        EXPECT_EQ(rt::Str(c.value), QString::fromLatin1(c.text)) << c.text;
}

TEST(StrInt, HasTheSignBlank)
{
    EXPECT_EQ(rt::Str(70), QStringLiteral(" 70"));
    EXPECT_EQ(rt::Str(-3), QStringLiteral("-3"));
    EXPECT_EQ(rt::Str(0), QStringLiteral(" 0"));
    // Written as a difference because 2147483648 does not fit an int, so the number cannot be
    // written with a plain minus sign.
    EXPECT_EQ(rt::Str(-2147483647 - 1), QStringLiteral("-2147483648"));
}

struct ValCase {
    const char16_t* text;
    double value;
};

// Blanks, tabs and line feeds are skipped even inside a number, and the first character that
// cannot continue it ends it. An exponent without digits is dropped, so 1e+ gives 1. Hexadecimal
// and octal values are signed: up to &HFFFF they count as 16 bits, so &H8000 is 32768 - 65536 =
// -32768, and larger ones as 32 bits, so &H10000 stays 65536 but &HFFFFFFFF is -1.
const ValCase kVal[] = {
    {u"abc", 0.0},
    {u"", 0.0},
    {u" 1 2", 12.0},
    {u" - 3", -3.0},
    {u"-3e2x", -300.0},
    {u".5", 0.5},
    {u"1e", 1.0},
    {u"1e+", 1.0},
    {u"1E-2", 0.01},
    {u"2d3", 2000.0},
    {u"2D+3", 2000.0},
    {u"1\t2\n3", 123.0},
    {u"1\r2", 1.0}, // a carriage return is not skipped: it ends the number
    {u" .8", 0.8},
    {u"-.25", -0.25},
    {u" 1.5", 1.5},
    {u"+7", 7.0},
    {u"1.2.3", 1.2},
    {u"..5", 0.0},
    {u"-", 0.0},
    {u"e5", 0.0},
    {u"&H10", 16.0},
    {u"&h1f", 31.0},
    {u"&HFFFF", -1.0},
    {u"&H8000", -32768.0},
    {u"&H7FFF", 32767.0},
    {u"&H10000", 65536.0},
    {u"&HFFFFFFFF", -1.0},
    {u"&O17", 15.0},
    {u"&o177777", -1.0},
    {u"&H", 0.0},
    {u"&X1", 0.0},
    {u"&H1G", 1.0},
    {u"-&H10", 0.0},
    {u"1E-400", 0.0},
    {u"0.000", 0.0},
    {u"1E+308", 1e308},
    {u"0.3333333", 0.3333333},
    {u"１２", 0.0}, // full-width digits only through ValTyped
};

TEST(Val, ReadsTheLeadingNumber)
{
    for (const auto& c : kVal) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(rt::Val(text), c.value) << text.toStdString();
    }
}

TEST(Val, NeverGivesNegativeZero)
{
    // The sign bit is tested because -0.0 == 0.0 holds, so the table's comparison could not tell
    // them apart.
    EXPECT_FALSE(std::signbit(rt::Val(QStringLiteral("-0"))));
    EXPECT_FALSE(std::signbit(rt::Val(QStringLiteral("-0.0e5"))));
}

TEST(Val, OverflowsBeyondTheDoubleRange)
{
    // The last two are both 2^32, the first value that needs more than 32 bits: 4 * 8^10 equals 4
    // * 2^30.
    for (const char* text : {"1E400", "-1e309", "&H100000000", "&O40000000000"})
        EXPECT_EQ(ErrorOf([&] { rt::Val(QString::fromLatin1(text)); }), rt::ErrOverflow) << text;
}

TEST(Val, RoundsLongDigitStringsCorrectly)
{
    // 2^53 + 1 lies halfway between two doubles: ties go to even, unless a digit far beyond
    // the first hundreds says the text is above the halfway point.
    const QString halfway = QStringLiteral("9007199254740993.") + QString(900, u'0');
    // The neighbours are ...992 and ...994; the exact tie goes to ...992, whose last bit is even.
    // The final 1 in the next check, 900 places further on, must still tip it upwards.
    EXPECT_EQ(rt::Val(halfway), 9007199254740992.0);
    EXPECT_EQ(rt::Val(halfway + QStringLiteral("1")), 9007199254740994.0);
    // The 900 zeros and 16 digits after the point are undone by the exponent 916, which gives the
    // same value just above the halfway point.
    EXPECT_EQ(rt::Val(QStringLiteral("0.") + QString(900, u'0') + QStringLiteral("9007199254740993") +
                      QString(900, u'0') + QStringLiteral("1e916")),
              9007199254740994.0);
}

TEST(Val, CopesWithHugeInputs)
{
    // Leading zeros are not significant, so a million of them must neither overflow nor push out
    // the 1 at the end.
    EXPECT_EQ(rt::Val(QString(1'000'000, u'0') + QStringLiteral("1")), 1.0);
    EXPECT_EQ(rt::Val(QStringLiteral(".") + QString(1'000'000, u'0') + QStringLiteral("1")), 0.0);
    EXPECT_EQ(rt::Val(QString(1'000'000, u' ')), 0.0);
    EXPECT_EQ(ErrorOf([] { rt::Val(QString(1'000'000, u'9')); }), rt::ErrOverflow);
    // The exponent itself is far too long for an integer type; being negative, it must end as 0
    // and not as an overflow.
    EXPECT_EQ(rt::Val(QStringLiteral("1e-") + QString(1'000'000, u'9')), 0.0);
    EXPECT_EQ(ErrorOf([] { rt::Val(QStringLiteral("&H") + QString(1'000'000, u'F')); }), rt::ErrOverflow);
}

TEST(Val, AgreesWithTheCLibraryOnPlainDecimals)
{
    std::mt19937 rng(11);
    // The exponents reach past both ends of the double range, so the texts include overflows and
    // values that shrink to zero.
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
        // Where strtod gives an infinity, Val must report an overflow. Otherwise the results must
        // be equal, with 0.0 added to turn a negative zero from strtod into the plain zero that
        // Val gives.
        if (std::isinf(expected))
            EXPECT_EQ(ErrorOf([&] { rt::Val(QString::fromStdString(text)); }), rt::ErrOverflow) << text;
        else
            EXPECT_EQ(rt::Val(QString::fromStdString(text)), expected + 0.0) << text;
    }
}

// Regression: under a decimal-comma locale (LANG=de_DE.UTF-8 and the like, which the toolkit
// applies at start-up) Val ended in the C library's strtod and read " .8" as 0 and "1.5" as 1:
// the first catalogue figure became one point and a typed count of 1 ran nothing.
TEST(Val, ReadsThePointUnderADecimalCommaLocale)
{
    const DecimalCommaLocale locale;
    // Without a decimal-comma locale in force the checks below would pass and prove nothing, so
    // the test stops here.
    ASSERT_TRUE(locale.active()) << locale.why();
    for (const auto& c : kVal) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(rt::Val(text), c.value) << text.toStdString();
    }
    EXPECT_EQ(rt::Val(QStringLiteral("1,5")), 1.0) << "a comma is no decimal point in any locale";
    // A long digit string with a point is checked again, because its rounding must not depend on
    // the locale either.
    EXPECT_EQ(rt::Val(QStringLiteral("9007199254740993.") + QString(900, u'0') + QStringLiteral("1")),
              9007199254740994.0);
    EXPECT_EQ(rt::ValTyped(QStringLiteral("１２．５")), 12.5);
    EXPECT_EQ(ErrorOf([] { rt::Val(QStringLiteral("1.5E400")); }), rt::ErrOverflow);
    // The other direction: Str must write a point, not the locale's comma.
    for (const auto& c : kStrSingle)
        EXPECT_EQ(rt::Str(c.value), QString::fromLatin1(c.text)) << c.text;
    EXPECT_EQ(rt::Str(0.1), QStringLiteral(" .1"));
    EXPECT_EQ(rt::Str(-12345), QStringLiteral("-12345"));
}

TEST(Val, AnyTextGivesANumberOrOverflow)
{
    // Made of the characters that mean something in a number, with a few that do not, so random
    // texts often come close to a valid number.
    const char16_t alphabet[] = u"0123456789+-.eEdD&HhOoF \t\n\rx,\u3000\uFFFD";
    std::mt19937 rng(5);
    // The array's size includes the closing NUL, so the last usable index is the size less 2.
    std::uniform_int_distribution<std::size_t> pick(0, std::size(alphabet) - 2);
    std::uniform_int_distribution<int> length(0, 40);
    for (int i = 0; i < 50000; ++i) {
        QString text;
        for (int n = length(rng); n > 0; --n)
            text += QChar(alphabet[pick(rng)]);
        // An infinity or NaN as the result counts as a failure, as does an error with another
        // number.
        try {
            EXPECT_TRUE(std::isfinite(rt::Val(text))) << text.toStdString();
        } catch (const rt::RuntimeError& e) {
            EXPECT_EQ(e.number(), rt::ErrOverflow) << text.toStdString();
        }
    }
}

TEST(ValTyped, ReadsFullWidthFigures)
{
    // Full-width digits, points, signs, exponent letters and blanks are read like the plain ones,
    // whereas Val gives 0 for full-width digits.
    EXPECT_EQ(rt::ValTyped(QStringLiteral("１２．５")), 12.5);
    EXPECT_EQ(rt::ValTyped(QStringLiteral("－３")), -3.0);
    EXPECT_EQ(rt::ValTyped(QStringLiteral("＋１Ｅ２")), 100.0);
    EXPECT_EQ(rt::ValTyped(QStringLiteral("２ｅ－１")), 0.2);
    EXPECT_EQ(rt::ValTyped(QStringLiteral("１\u3000２")), 12.0);
    EXPECT_EQ(rt::ValTyped(QStringLiteral("1.5")), 1.5);
    EXPECT_EQ(rt::ValTyped(QStringLiteral("あ１")), 0.0);
}

struct RoundCase {
    double value;
    int expected; // 0 with error set when it overflows
    int error;
};

TEST(CInt, RoundsTiesToEven)
{
    // Ties are rounded before the 16-bit range is checked: -32768.5 goes to the even -32768 and
    // fits, but 32767.5 goes to 32768 and overflows. NaN counts as an overflow too.
    const RoundCase cases[] = {
        {2.5, 2, 0},          {3.5, 4, 0},         {-2.5, -2, 0},       {-3.5, -4, 0},
        {0.5, 0, 0},          {1.4999, 1, 0},      {32767.4, 32767, 0}, {-32768.5, -32768, 0},
        {32767.5, 0, rt::ErrOverflow}, {-32769.0, 0, rt::ErrOverflow}, {1e300, 0, rt::ErrOverflow},
        {std::nan(""), 0, rt::ErrOverflow},
    };
    for (const auto& c : cases) {
        // Keeps its 0 when CInt throws, which is why the overflow cases expect 0.
        int got = 0;
        EXPECT_EQ(ErrorOf([&] { got = rt::CInt(c.value); }), c.error) << c.value;
        EXPECT_EQ(got, c.expected) << c.value;
    }
}

TEST(CLng, RoundsTiesToEvenIn32Bits)
{
    // The same at the 32-bit limits: 2147483647.5 goes to the even 2147483648, one too many, while
    // -2147483648.5 goes to -2147483648 and fits.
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
    // This decimal lies slightly below FLT_MAX, and FLT_MAX is the single nearest to it.
    EXPECT_EQ(rt::CSng(3.4028234e38), FLT_MAX);
    EXPECT_EQ(ErrorOf([] { rt::CSng(1e39); }), rt::ErrOverflow);
    EXPECT_EQ(ErrorOf([] { rt::CSng(std::nan("")); }), rt::ErrOverflow);
    // Each operand fits a single but the result does not, so the arithmetic helpers must report it
    // instead of giving an infinity.
    EXPECT_EQ(ErrorOf([] { rt::MulSingle(FLT_MAX, 2.0f); }), rt::ErrOverflow);
    EXPECT_EQ(ErrorOf([] { rt::AddSingle(FLT_MAX, FLT_MAX); }), rt::ErrOverflow);
}

} // namespace
