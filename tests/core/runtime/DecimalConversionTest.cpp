// SPDX-License-Identifier: GPL-3.0-or-later
// The exact decimal conversions against a reference that is exact on each build: the C++
// library's to_chars and from_chars where it has them for doubles (libstdc++), else the C
// library's "%.*e" and strtod (musl under emscripten, whose locale is always "C").
#include "core/runtime/DecimalConversion.h"
#include "core/runtime/BitCast.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// ---- the reference ----------------------------------------------------------------------

// `value` in the form "d.ddde+XX" with `digits` significant digits.
std::string ReferenceScientific(double value, int digits)
{
    // The longest text has 17 digits, a point and an exponent such as e-324, 23 characters in all.
    char text[64];
#if defined(__cpp_lib_to_chars)
    // The precision counts the digits after the point, so one fewer than the significant digits.
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, digits - 1).ptr;
    return std::string(text, end);
#else
    const int length = std::snprintf(text, sizeof text, "%.*e", digits - 1, value);
    return std::string(text, static_cast<std::size_t>(length));
#endif
}

// The double nearest to 0.<digits> x 10^exponent: infinity beyond the range, 0 below it.
double ReferenceRead(const std::string& digits, long exponent)
{
    // With the point in front, the exponent says where the point goes: digits "25" and exponent 1
    // give "0.25e1", which is 2.5.
    const std::string text = "0." + digits + "e" + std::to_string(exponent);
#if defined(__cpp_lib_to_chars)
    double value = 0.0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars leaves value unchanged here and reports overflow and underflow alike, so the sign
    // of the exponent has to tell them apart.
    if (result.ec == std::errc::result_out_of_range)
        return exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    return value;
#else
    return std::strtod(text.c_str(), nullptr);
#endif
}

// The result code can be ignored because the one caller passes 1e-323 to 1e308, none of which
// overflows or rounds to zero.
double ReferenceRead(const std::string& text)
{
#if defined(__cpp_lib_to_chars)
    double value = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
#else
    return std::strtod(text.c_str(), nullptr);
#endif
}

// ---- what is compared -------------------------------------------------------------------

std::string Scientific(rt::RoundedDecimal rounded, int digits)
{
    // The digit count is checked first, so a carry that adds a digit cannot slip through:
    // 9999999.5 to seven digits must arrive as 1000000 with exponent 7, not as 10000000.
    std::string text = std::to_string(rounded.digits);
    if (static_cast<int>(text.size()) != digits)
        return "wrong number of digits: " + text;
    if (digits > 1)
        text.insert(1, ".");
    const int e = std::abs(rounded.exponent);
    text += rounded.exponent < 0 ? "e-" : "e+";
    // The reference writes at least two exponent digits, as in "e+06".
    if (e < 10)
        text += '0';
    text += std::to_string(e);
    return text;
}

void ExpectPrintsAsReference(double value, int digits)
{
    EXPECT_EQ(Scientific(rt::RoundToDecimal(value, digits), digits), ReferenceScientific(value, digits))
        << std::hexfloat << value << " to " << digits << " digits";
}

// A sticky flag is expected to act like one more digit 1 at the end: "1" with sticky and exponent
// 0 must read as 0.11.
void ExpectReadsAsReference(const std::string& digits, bool sticky, long exponent)
{
    const double expected = ReferenceRead(sticky ? digits + "1" : digits, exponent);
    const double got = rt::NearestDouble(digits, sticky, exponent);
    // Comparing bit patterns demands the very same double and also tells 0.0 from -0.0, which
    // compare equal as numbers.
    EXPECT_EQ(rt::BitCast<std::uint64_t>(got), rt::BitCast<std::uint64_t>(expected))
        << "0." << digits << (sticky ? "(1)" : "") << "e" << exponent << ": " << std::hexfloat << got
        << " instead of " << expected;
}

double FromBits(std::uint64_t bits)
{
    return rt::BitCast<double>(bits);
}

std::uint64_t BitsOf(double value)
{
    return rt::BitCast<std::uint64_t>(value);
}

// Positive doubles sort in the order of their bit patterns, so 1 to this value covers each
// positive finite double, and the next pattern is infinity.
constexpr std::uint64_t kLargestFinite = 0x7FEFFFFFFFFFFFFFu;
// This is also 2^52, the implicit leading bit of a normal significand; subtracting 1 gives the
// mask of the stored fraction.
constexpr std::uint64_t kSmallestNormal = 0x0010000000000000u;

// The decimal digits of m x 2^k exactly (k may be negative: then the digits of m x 5^-k,
// with the point -k places from the right), by schoolbook arithmetic on a digit string.
struct ExactText {
    std::string digits; // without leading zeros
    long exponent;      // the value is 0.<digits> x 10^exponent
};
// For example m = 3 and k = -2 give 3 x 25 = 75 with the point two places from the right: digits
// "75", exponent 0, the value 0.75. m must not be zero, which would leave no digits.
ExactText ExactDecimalOf(std::uint64_t m, int k)
{
    std::vector<int> digits; // least significant first
    for (; m != 0; m /= 10)
        digits.push_back(static_cast<int>(m % 10));
    // Times 2^20 or 5^8 at a time, then the rest.
    auto multiply = [&](std::int64_t factor) {
        // The carry stays below the factor, at most 2^20, so the products fit easily in 64 bits.
        // What is left after the top digit may itself have several digits.
        std::int64_t carry = 0;
        for (int& d : digits) {
            const std::int64_t product = d * factor + carry;
            d = static_cast<int>(product % 10);
            carry = product / 10;
        }
        for (; carry != 0; carry /= 10)
            digits.push_back(static_cast<int>(carry % 10));
    };
    const int base = k >= 0 ? 2 : 5;
    const int step = k >= 0 ? 20 : 8;
    // The last round takes what remains: k = -11 multiplies by 5^8 and then by 5^3.
    for (int left = std::abs(k); left > 0; left -= step) {
        std::int64_t factor = 1;
        for (int i = 0; i < std::min(left, step); ++i)
            factor *= base;
        multiply(factor);
    }
    std::string text;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it)
        text += static_cast<char>('0' + *it);
    // This is taken before the trailing zeros go, since dropping them does not move the point: 5 x
    // 2 is "10", which becomes digits "1" with exponent 2. It is negative when zeros follow the
    // point: 2^-4 = 0.0625 gives "625" and -1.
    const long integerDigits = static_cast<long>(text.size()) - (k >= 0 ? 0 : -k);
    while (text.size() > 1 && text.back() == '0')
        text.pop_back();
    return {text, integerDigits};
}

// ---- double to decimal ------------------------------------------------------------------

TEST(RoundToDecimal, AgreesWithTheReferenceOnRandomDoublesAndSingles)
{
    // Drawing bit patterns rather than values spreads the samples over the whole exponent range.
    // The fixed seed repeats the same samples on each run of a build, and the ranges start at 1
    // because RoundToDecimal refuses zero.
    std::mt19937_64 rng(20240501);
    std::uniform_int_distribution<std::uint64_t> doubleBits(1, kLargestFinite);
    std::uniform_int_distribution<std::uint32_t> singleBits(1, 0x7F7FFFFFu);
    for (int i = 0; i < 100000; ++i) {
        const double wide = FromBits(doubleBits(rng));
        const double single = rt::BitCast<float>(singleBits(rng));
        for (const int digits : {7, 15}) {
            ExpectPrintsAsReference(wide, digits);
            ExpectPrintsAsReference(single, digits);
        }
    }
}

TEST(RoundToDecimal, AgreesWithTheReferenceAtEveryPrecision)
{
    std::mt19937_64 rng(17);
    std::uniform_int_distribution<std::uint64_t> doubleBits(1, kLargestFinite);
    for (int i = 0; i < 20000; ++i) {
        const double value = FromBits(doubleBits(rng));
        for (int digits = 1; digits <= 17; ++digits)
            ExpectPrintsAsReference(value, digits);
    }
}

TEST(RoundToDecimal, AgreesAtEveryPowerOfTenAndItsNeighbours)
{
    // 1e-323 is the lowest power of ten that does not round to zero as a double, and 1e308 the
    // highest that is finite.
    for (int j = -323; j <= 308; ++j) {
        const std::uint64_t nearest = BitsOf(ReferenceRead("1e" + std::to_string(j)));
        // Raising the start to at least 4 before subtracting keeps the pattern from reaching zero
        // or wrapping: 1e-323 has pattern 2, so the loop runs from 1 to 5.
        for (std::uint64_t bits = std::max<std::uint64_t>(nearest, 4) - 3; bits <= std::min(nearest + 3, kLargestFinite); ++bits)
            for (int digits = 1; digits <= 17; ++digits)
                ExpectPrintsAsReference(FromBits(bits), digits);
    }
    for (int j = -45; j <= 38; ++j) {
        const float nearest = std::strtof(("1e" + std::to_string(j)).c_str(), nullptr);
        for (int step = -3; step <= 3; ++step) {
            // The sum is signed because it can fall below zero: pattern 1 with step -3 gives -2,
            // which wraps to a huge unsigned value and is skipped by the range check below.
            const auto bits = static_cast<std::uint32_t>(static_cast<std::int64_t>(rt::BitCast<std::uint32_t>(nearest)) + step);
            if (bits == 0 || bits > 0x7F7FFFFFu)
                continue;
            for (const int digits : {7, 15})
                ExpectPrintsAsReference(rt::BitCast<float>(bits), digits);
        }
    }
}

TEST(RoundToDecimal, AgreesOnSubnormalsAndTheLargestValues)
{
    std::mt19937_64 rng(3);
    // Patterns below kSmallestNormal have a zero exponent field, so these values carry fewer
    // significant bits the smaller they are.
    std::uniform_int_distribution<std::uint64_t> subnormal(1, kSmallestNormal - 1);
    std::vector<std::uint64_t> patterns;
    for (int i = 0; i < 20000; ++i)
        patterns.push_back(subnormal(rng));
    for (std::uint64_t k = 0; k < 200; ++k) {
        patterns.push_back(1 + k);                   // the smallest subnormals
        patterns.push_back(kSmallestNormal - 1 - k); // the largest subnormals
        patterns.push_back(kSmallestNormal + k);     // the smallest normals
        patterns.push_back(kLargestFinite - k);      // the largest doubles
    }
    for (const std::uint64_t bits : patterns)
        for (int digits = 1; digits <= 17; ++digits)
            ExpectPrintsAsReference(FromBits(bits), digits);
    for (std::uint32_t k = 0; k < 200; ++k) {
        ExpectPrintsAsReference(rt::BitCast<float>(0x7F7FFFFFu - k), 7); // the largest singles
        ExpectPrintsAsReference(rt::BitCast<float>(1u + k), 7);          // the smallest subnormal singles
    }
}

TEST(RoundToDecimal, BreaksTiesToEven)
{
    // Values with short binary fractions or small odd factors often lie exactly halfway
    // between two roundings: 0.125 to two digits is 1.2e-01, 0.375 is 3.8e-01.
    EXPECT_EQ(Scientific(rt::RoundToDecimal(0.125, 2), 2), "1.2e-01");
    EXPECT_EQ(Scientific(rt::RoundToDecimal(0.375, 2), 2), "3.8e-01");
    // The kept digits end in an odd 7, so the tie goes up to 8; in the next case they already end
    // in 8 and stay.
    EXPECT_EQ(Scientific(rt::RoundToDecimal(1234567.5, 7), 7), "1.234568e+06");
    EXPECT_EQ(Scientific(rt::RoundToDecimal(1234568.5, 7), 7), "1.234568e+06");
    // The tie carries through all seven nines, so the digits must restart at 1000000 with the
    // exponent one higher.
    EXPECT_EQ(Scientific(rt::RoundToDecimal(9999999.5, 7), 7), "1.000000e+07");
    std::mt19937_64 rng(5);
    std::uniform_int_distribution<std::uint64_t> odd(0, (std::uint64_t{1} << 30) - 1);
    std::uniform_int_distribution<int> power(-80, 80);
    for (int i = 0; i < 20000; ++i) {
        // The odd factor is below 2^31 and the scaling stays far inside the double range, so the
        // value is exact; 1 x 2^-3 is the 0.125 from above.
        const double value = std::ldexp(static_cast<double>(2 * odd(rng) + 1), power(rng));
        for (int digits = 1; digits <= 17; ++digits)
            ExpectPrintsAsReference(value, digits);
    }
    // (2D + 1) / 2 x 10^k: halfway at exactly as many digits as D has.
    std::uniform_int_distribution<std::uint64_t> seven(1000000, 9999999), fifteen(100000000000000, 999999999999999);
    // Twice each value stays below 2^53, about 9 x 10^15, so a double can hold the halfway point
    // exactly: at most 2 x 10^13 for seven digits, 2 x 10^15 for fifteen.
    for (int i = 0; i < 5000; ++i) {
        const std::uint64_t d7 = seven(rng);
        for (int k = 0; k <= 6; ++k)
            ExpectPrintsAsReference((static_cast<double>(d7) + 0.5) * std::pow(10.0, k), 7);
        ExpectPrintsAsReference(static_cast<double>(fifteen(rng)) + 0.5, 15);
    }
}

TEST(RoundToDecimal, RefusesWhatHasNoDigits)
{
    for (const double value : {0.0, -0.0, -1.0, std::numeric_limits<double>::infinity(), std::nan("")})
        EXPECT_THROW(rt::RoundToDecimal(value, 7), std::domain_error) << value;
    // 0 and 18 lie just outside the 1 to 17 digits that the other tests ask for.
    EXPECT_THROW(rt::RoundToDecimal(1.0, 0), std::domain_error);
    EXPECT_THROW(rt::RoundToDecimal(1.0, 18), std::domain_error);
}

// ---- decimal to double ------------------------------------------------------------------

std::string RandomDigits(std::mt19937_64& rng, int length)
{
    // The first digit is never zero, so the length is the number of significant digits up to any
    // trailing zeros.
    std::uniform_int_distribution<int> digit(0, 9), leading(1, 9);
    std::string digits(1, static_cast<char>('0' + leading(rng)));
    while (static_cast<int>(digits.size()) < length)
        digits += static_cast<char>('0' + digit(rng));
    return digits;
}

TEST(NearestDouble, AgreesWithTheReferenceOnRandomDecimals)
{
    std::mt19937_64 rng(11);
    // The exponents run past both ends of the double range, so zero and infinity are among the
    // results, and 25 digits are more than a 64-bit integer can hold.
    std::uniform_int_distribution<int> length(1, 25), exponent(-345, 330);
    for (int i = 0; i < 100000; ++i)
        ExpectReadsAsReference(RandomDigits(rng, length(rng)), false, exponent(rng));
}

TEST(NearestDouble, AgreesOnWhatStrWritesForSinglesAndDoubles)
{
    std::mt19937_64 rng(13);
    std::uniform_int_distribution<std::uint64_t> doubleBits(1, kLargestFinite);
    std::uniform_int_distribution<std::uint32_t> singleBits(1, 0x7F7FFFFFu);
    for (int i = 0; i < 50000; ++i) {
        for (const auto& [value, digits] : {std::pair{FromBits(doubleBits(rng)), 15},
                                            std::pair{static_cast<double>(rt::BitCast<float>(singleBits(rng))), 7}}) {
            const rt::RoundedDecimal rounded = rt::RoundToDecimal(value, digits);
            // RoundedDecimal puts the point after the first digit and NearestDouble before it,
            // hence the 1: 1.5 has exponent 0 there and is read as 0.15 x 10^1.
            ExpectReadsAsReference(std::to_string(rounded.digits), false, rounded.exponent + 1);
        }
    }
}

TEST(NearestDouble, AgreesAtEveryPowerOfTen)
{
    for (long j = -330; j <= 312; ++j) {
        ExpectReadsAsReference("1", false, j);
        // Nineteen nines still fit in an unsigned 64-bit integer; the next two strings do not, and
        // the second of them has its only other nonzero digit at the far end.
        ExpectReadsAsReference("9999999999999999999", false, j);
        ExpectReadsAsReference("99999999999999999999999999", false, j);
        ExpectReadsAsReference("1000000000000000000000001", false, j);
        ExpectReadsAsReference("1", true, j);
        ExpectReadsAsReference("5", false, j);
        ExpectReadsAsReference("25", false, j);
    }
}

// The exact midpoints between neighbouring doubles, and texts a hair below and above them.
TEST(NearestDouble, RoundsHalfwayPointsToEvenAndTheirNeighboursAway)
{
    std::mt19937_64 rng(19);
    std::uniform_int_distribution<std::uint64_t> doubleBits(0, kLargestFinite);
    std::uniform_int_distribution<std::uint64_t> subnormal(0, kSmallestNormal - 1);
    // The fixed patterns are the edges: zero, the step from subnormal to normal, the largest
    // double, whose upper neighbour is infinity, and 2^53, where the spacing grows to 2.
    std::vector<std::uint64_t> patterns = {0, 1, 2, 3, kSmallestNormal - 1, kSmallestNormal, kLargestFinite,
                                           kLargestFinite - 1, BitsOf(1.0), BitsOf(9007199254740992.0)};
    for (int i = 0; i < 3000; ++i) {
        patterns.push_back(doubleBits(rng));
        patterns.push_back(subnormal(rng));
    }
    for (const std::uint64_t bits : patterns) {
        const int biased = static_cast<int>(bits >> 52);
        const std::uint64_t m = (bits & (kSmallestNormal - 1)) | (biased != 0 ? kSmallestNormal : 0);
        // The value is m x 2^e, with 1075 being the bias 1023 plus the 52 fraction bits: 1.0 has m
        // = 2^52 and e = -52. Subnormals share the exponent of the smallest normals and lack the
        // implicit bit.
        const int e = biased != 0 ? biased - 1075 : -1074;
        // Halfway between m and m + 1 is (2m + 1) / 2, so the doubled odd factor goes with an
        // exponent one lower.
        const ExactText half = ExactDecimalOf(2 * m + 1, e - 1);
        ASSERT_LE(half.digits.size(), 800u);
        ExpectReadsAsReference(half.digits, false, half.exponent);
        ExpectReadsAsReference(half.digits, true, half.exponent);
        std::string below = half.digits;
        // A midpoint of 0.125 becomes 0.124 followed by forty nines, just below it.
        below.back() = static_cast<char>(below.back() - 1); // never '0': trailing zeros are dropped
        ExpectReadsAsReference(below + std::string(40, '9'), false, half.exponent);
        // The midpoint goes to the even neighbour, and a sticky digit above it goes up.
        const double even = FromBits((bits & 1) == 0 ? bits : bits + 1);
        // These two expectations come from the bit pattern alone, so they hold the result to the
        // rule without the reference. For the largest double, bits + 1 is infinity.
        EXPECT_EQ(BitsOf(rt::NearestDouble(half.digits, false, half.exponent)), BitsOf(even)) << half.digits;
        EXPECT_EQ(BitsOf(rt::NearestDouble(half.digits, true, half.exponent)), bits + 1) << half.digits;
    }
}

TEST(NearestDouble, AgreesOnLongDigitStrings)
{
    std::mt19937_64 rng(23);
    std::uniform_int_distribution<int> length(20, 1000), exponent(-330, 312);
    for (int i = 0; i < 3000; ++i) {
        const std::string digits = RandomDigits(rng, length(rng));
        const long e = exponent(rng);
        ExpectReadsAsReference(digits, false, e);
        ExpectReadsAsReference(digits, true, e);
        // The zeros push the sticky digit more than 900 places out, where it still matters if the
        // first 17 digits are a tie.
        ExpectReadsAsReference(digits.substr(0, 17) + std::string(900, '0'), true, e);
    }
}

TEST(NearestDouble, SummarisesDigitsBeyondEightHundredAsSticky)
{
    // This is 2^53 + 1, halfway between two doubles, so one nonzero digit anywhere behind it
    // decides between ...992 and ...994.
    const std::string halfway = "9007199254740993";
    const std::string zeros(2000, '0');
    EXPECT_EQ(rt::NearestDouble(halfway + zeros, false, 16), 9007199254740992.0);
    EXPECT_EQ(rt::NearestDouble(halfway + zeros + "1", false, 16), 9007199254740994.0);
    // The leading zeros only shift the point, which the exponent makes up for; they must not use
    // up the digits that count.
    EXPECT_EQ(rt::NearestDouble(zeros + halfway + zeros + "1", false, 16 + 2000), 9007199254740994.0);
    EXPECT_EQ(rt::NearestDouble(std::string(100000, '9'), false, 0), 1.0);
}

TEST(NearestDouble, HugeExponentsGiveInfinityOrZero)
{
    const double infinity = std::numeric_limits<double>::infinity();
    EXPECT_EQ(rt::NearestDouble("1", false, 1'100'000), infinity);
    EXPECT_EQ(rt::NearestDouble("1", false, -1'100'000), 0.0);
    EXPECT_EQ(rt::NearestDouble(std::string(100000, '9'), true, 309), infinity);
    // About 1.1e-325 is less than half the smallest subnormal, 4.9e-324, so it rounds to zero; so
    // does the 2e-324 below, while 5e-324 rounds up to that subnormal.
    EXPECT_EQ(rt::NearestDouble(std::string(100000, '1'), true, -324), 0.0);
    EXPECT_EQ(rt::NearestDouble("17976931348623157", false, 309), DBL_MAX);
    // 1.7976931348623159e308 lies beyond the midpoint above DBL_MAX, so it rounds to infinity,
    // unlike the ...157 before it.
    EXPECT_EQ(rt::NearestDouble("17976931348623159", false, 309), infinity);
    EXPECT_EQ(rt::NearestDouble("5", false, -323), std::numeric_limits<double>::denorm_min());
    EXPECT_EQ(rt::NearestDouble("2", false, -323), 0.0);
    EXPECT_EQ(rt::NearestDouble("", false, 5), 0.0);
    EXPECT_EQ(rt::NearestDouble("000", false, 5), 0.0);
    // Leading zeros count as places after the point: 0.00015 x 10^5 is 15.
    EXPECT_EQ(rt::NearestDouble("00015", false, 5), 15.0);
}

} // namespace
