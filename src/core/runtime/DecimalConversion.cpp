// SPDX-License-Identifier: GPL-3.0-or-later
// The decimal conversions. Both directions first try an exact path for the common values, then
// a 64-bit approximation of the power of ten whose error is known, and only when the true
// value might lie on the other side of a rounding boundary from the approximation do they
// compare exactly with big integers. Nothing allocates.
#include "core/runtime/DecimalConversion.h"
#include "core/runtime/BigUnsigned.h"
#include "core/runtime/BitCast.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cfloat>
#include <cstdint>
#include <limits>
#include <stdexcept>

// The fast paths multiply and divide doubles and rely on every operation rounding to double.
static_assert(FLT_EVAL_METHOD == 0, "the decimal conversions need doubles evaluated as doubles");

namespace rt {

namespace {

constexpr int kFractionBits = 52;
constexpr std::uint64_t kHiddenBit = std::uint64_t{1} << kFractionBits;
constexpr std::uint64_t kFractionMask = kHiddenBit - 1;
constexpr int kSubnormalExponent = -1074; // the exponent of the last bit of every subnormal
constexpr std::uint64_t kInfinityBits = 0x7FF0000000000000u;

// 10^j is about significand x 2^binaryExponent with the significand in [2^63, 2^64), rounded
// down; `exact` when nothing was dropped (j = 0..27).
struct PowerOfTen {
    std::uint64_t significand;
    int binaryExponent;
    bool exact;
};

// Printing scales by 10^-309..10^340, reading by 10^-342..10^308.
constexpr int kMinPower = -350;
constexpr int kMaxPower = 350;

constexpr std::array<PowerOfTen, kMaxPower - kMinPower + 1> MakePowersOfTen()
{
    std::array<PowerOfTen, kMaxPower - kMinPower + 1> table{};
    BigUnsigned power(1);
    for (int j = 0; j <= kMaxPower; ++j) {
        const auto leading = power.Top64();
        table[j - kMinPower] = {leading.top, power.BitLength() - 64, leading.exact};
        power.MultiplyAdd(10);
    }
    // 10^-p = 2^-p / 5^p. floor(2^L / 5^p) divided by 5 and rounded down is floor(2^L / 5^(p+1)),
    // so each step keeps the quotient exact, and its leading 64 bits are 2^L / 5^p rounded down.
    constexpr int kScale = 1100; // 5^350 has 813 bits: this leaves well over 64
    BigUnsigned scaled(1);
    scaled.ShiftLeft(kScale);
    for (int p = 1; p <= -kMinPower; ++p) {
        scaled.Divide(5);
        const auto leading = scaled.Top64();
        table[-p - kMinPower] = {leading.top, scaled.BitLength() - 64 - kScale - p, false};
    }
    return table;
}

constexpr auto kPowersOfTen = MakePowersOfTen();

const PowerOfTen& TenToThe(int j)
{
    return kPowersOfTen[static_cast<std::size_t>(j - kMinPower)];
}

constexpr std::array<std::uint64_t, 20> kIntegerPowersOfTen = [] {
    std::array<std::uint64_t, 20> powers{};
    std::uint64_t p = 1;
    for (auto& power : powers) {
        power = p;
        p *= 10;
    }
    return powers;
}();

// The powers of ten that are doubles exactly.
constexpr double kExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                   1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int kMaxExactPower = 22;

// a x b as two 64-bit halves. WebAssembly has no wider multiplication: there a 128-bit product
// is a library call, four 32-bit products are not.
struct Product {
    std::uint64_t high;
    std::uint64_t low;
};
Product Multiply(std::uint64_t a, std::uint64_t b)
{
    const std::uint64_t aLow = a & 0xFFFFFFFFu;
    const std::uint64_t aHigh = a >> 32;
    const std::uint64_t bLow = b & 0xFFFFFFFFu;
    const std::uint64_t bHigh = b >> 32;
    const std::uint64_t lowLow = aLow * bLow;
    const std::uint64_t lowHigh = aLow * bHigh;
    const std::uint64_t highLow = aHigh * bLow;
    const std::uint64_t middle = (lowLow >> 32) + (lowHigh & 0xFFFFFFFFu) + (highLow & 0xFFFFFFFFu);
    return {aHigh * bHigh + (lowHigh >> 32) + (highLow >> 32) + (middle >> 32), (middle << 32) | (lowLow & 0xFFFFFFFFu)};
}

// floor(b log10 2) for |b| <= 1650 (78913 / 2^18 is exact enough for that range).
int FloorLog10OfPowerOfTwo(int b)
{
    return b >= 0 ? (b * 78913) >> 18 : -((-b * 78913) >> 18) - 1;
}

// Ties to even: whether a value compared with n + 1/2 (or the point halfway above n) goes up.
bool RoundsUp(int comparison, std::uint64_t n)
{
    return comparison > 0 || (comparison == 0 && (n & 1) != 0);
}

// ---- double to decimal ------------------------------------------------------------------

// Compares f x 2^e x 10^m exactly with n + 1/2.
int CompareWithHalf(std::uint64_t f, int e, int m, std::uint64_t n)
{
    // 2 f 2^e 10^m against 2n + 1, with 10^m = 5^m 2^m
    BigUnsigned value(f);
    BigUnsigned half(2 * n + 1);
    if (m >= 0)
        value.MultiplyByPowerOfFive(m);
    else
        half.MultiplyByPowerOfFive(-m);
    return CompareScaled(value, e + m + 1, half, 0);
}

} // namespace

RoundedDecimal RoundToDecimal(double value, int significantDigits)
{
    if (!(value > 0.0 && value <= DBL_MAX) || significantDigits < 1 || significantDigits > 17)
        throw std::domain_error("RoundToDecimal: a finite value > 0 and 1 to 17 digits");
    const auto bits = BitCast<std::uint64_t>(value);
    const int biased = static_cast<int>(bits >> kFractionBits);
    const std::uint64_t f = biased == 0 ? (bits & kFractionMask) : (bits & kFractionMask) | kHiddenBit;
    const int e = biased == 0 ? kSubnormalExponent : biased - 1075; // value = f x 2^e
    // The same with the leading one at bit 63, so that the product below has it at bit 126 or 127.
    const int normalize = 64 - std::bit_width(f);
    const std::uint64_t fNormal = f << normalize;
    const int eNormal = e - normalize;
    const std::uint64_t tooMany = kIntegerPowersOfTen[static_cast<std::size_t>(significantDigits)];

    // 2^b <= value < 2^(b+1), so the decimal exponent is this or one more.
    int exponent = FloorLog10OfPowerOfTwo(eNormal + 63);
    for (;;) {
        // value x 10^m has `significantDigits` digits before the point (or one more).
        const int m = significantDigits - 1 - exponent;
        const PowerOfTen& power = TenToThe(m);
        // value x 10^m = P x 2^-(64 + s) with P = high:low, or it lies in (P, P + fNormal)
        // when the power is rounded; the s low bits of `high` are the first of the fraction.
        const Product p = Multiply(fNormal, power.significand);
        const int s = -(eNormal + power.binaryExponent) - 64; // 3..63
        const std::uint64_t integer = p.high >> s;
        if (integer >= tooMany) {
            ++exponent; // the estimate was one too low
            continue;
        }
        const std::uint64_t fraction = p.high & ((std::uint64_t{1} << s) - 1);
        const std::uint64_t half = std::uint64_t{1} << (s - 1);
        std::uint64_t digits = integer;
        if (power.exact) {
            if (fraction > half || (fraction == half && (p.low != 0 || (integer & 1) != 0)))
                ++digits;
        } else if (fraction >= half) {
            ++digits;
        } else if (fraction == half - 1 && p.low + fNormal < p.low) {
            // P + fNormal carries into `high` and reaches the rounding boundary there.
            digits += RoundsUp(CompareWithHalf(f, e, m, integer), integer);
        }
        if (digits == tooMany) { // rounded up to the next power of ten
            digits /= 10;
            ++exponent;
        }
        return {digits, exponent};
    }
}

// ---- decimal to double ------------------------------------------------------------------

namespace {

// The bits of the double nearest to (x + a fraction) x 2^t, where the fraction is non-zero
// when `below` says so, ties to even; the bits of infinity beyond the largest double. x has
// its leading one at bit 62 or 63, so at least 10 of its bits are rounded off. The bits of
// positive doubles grow with their values, infinity's included.
std::uint64_t RoundToBits(std::uint64_t x, bool below, int t)
{
    const int top = std::bit_width(x) - 1 + t; // the exponent of the leading bit
    if (top > 1023)
        return kInfinityBits;
    const int last = std::max(top - kFractionBits, kSubnormalExponent); // the exponent of the last bit kept
    const int shift = last - t; // bits of x dropped: 10 or more
    if (shift > 64)
        return 0; // below half the smallest subnormal
    std::uint64_t kept = shift == 64 ? 0 : x >> shift;
    const std::uint64_t rest = shift == 64 ? x : x & ((std::uint64_t{1} << shift) - 1);
    const std::uint64_t half = std::uint64_t{1} << (shift - 1);
    if (rest > half || (rest == half && (below || (kept & 1) != 0)))
        ++kept; // may carry into the exponent, which the sum below absorbs
    // For a subnormal `kept` is below 2^52 and `last` is -1074: the sum is `kept` itself.
    return std::min(kept + (static_cast<std::uint64_t>(last - kSubnormalExponent) << kFractionBits), kInfinityBits);
}

// p + a, carrying into the high half.
Product Add(Product p, std::uint64_t a)
{
    p.low += a;
    p.high += p.low < a ? 1 : 0;
    return p;
}

// The decimal digits of NearestDouble as W x 10^q, compared exactly with the points halfway
// between neighbouring doubles.
class ExactDecimal {
public:
    ExactDecimal(std::string_view digits, bool sticky, int q) : q_(q)
    {
        std::uint32_t chunk = 0;
        std::uint32_t scale = 1;
        for (const char c : digits) {
            chunk = chunk * 10 + static_cast<std::uint32_t>(c - '0');
            scale *= 10;
            if (scale == 1'000'000'000) {
                w_.MultiplyAdd(scale, chunk);
                chunk = 0;
                scale = 1;
            }
        }
        w_.MultiplyAdd(scale, chunk);
        if (sticky)
            w_.MultiplyAdd(10, 1);
        if (q_ >= 0)
            w_.MultiplyByPowerOfFive(q_); // W x 10^q = W 5^q x 2^q
        else
            fiveToMinusQ_.MultiplyByPowerOfFive(-q_);
    }

    // Compares the value with the point halfway between the double of bit pattern `bits` and
    // the next one up.
    int CompareWithHalfway(std::uint64_t bits) const
    {
        const int biased = static_cast<int>(bits >> kFractionBits);
        const std::uint64_t m = biased == 0 ? (bits & kFractionMask) : (bits & kFractionMask) | kHiddenBit;
        const int e = biased == 0 ? kSubnormalExponent : biased - 1075;
        // halfway = (2m + 1) x 2^(e - 1)
        if (q_ >= 0)
            return CompareScaled(w_, q_, BigUnsigned(2 * m + 1), e - 1);
        // W x 10^q against H x 2^h is W against H 5^-q x 2^(h - q)
        BigUnsigned halfway = fiveToMinusQ_;
        halfway.Multiply(2 * m + 1);
        return CompareScaled(w_, 0, halfway, e - 1 - q_);
    }

private:
    BigUnsigned w_;
    BigUnsigned fiveToMinusQ_{1};
    int q_;
};

// The bits of the double nearest to the value, walking up from the rounding of a lower bound
// of it (so never from above), a step or two away.
std::uint64_t RoundExactly(const ExactDecimal& value, std::uint64_t bits)
{
    while (bits < kInfinityBits && RoundsUp(value.CompareWithHalfway(bits), bits))
        ++bits;
    return bits;
}

} // namespace

double NearestDouble(std::string_view digits, bool sticky, long exponent)
{
    // 0.000ddd x 10^E = 0.ddd x 10^(E - 3)
    std::size_t first = 0;
    while (first < digits.size() && digits[first] == '0')
        ++first;
    digits.remove_prefix(first);
    constexpr std::size_t kMaxDigits = 800;
    if (digits.size() > kMaxDigits) {
        sticky = sticky || digits.find_first_not_of('0', kMaxDigits) != std::string_view::npos;
        digits.remove_suffix(digits.size() - kMaxDigits);
    }
    if (!sticky)
        while (!digits.empty() && digits.back() == '0')
            digits.remove_suffix(1);
    if (digits.empty() && !sticky)
        return 0.0;
    const auto length = static_cast<int>(digits.size()) + (sticky ? 1 : 0);

    // The value is at least 10^(E - 1) and below 10^E.
    const long long decimalExponent = static_cast<long long>(exponent) - static_cast<long long>(first);
    if (decimalExponent >= 310) // 10^309 is beyond the largest double
        return std::numeric_limits<double>::infinity();
    if (decimalExponent <= -324) // 10^-324 is below half the smallest subnormal
        return 0.0;
    const int q = static_cast<int>(decimalExponent) - length; // the value is W x 10^q

    // The first 19 digits as an integer w (the sticky digit is the last one).
    const int taken = std::min(length, 19);
    const int takenDigits = std::min(taken, static_cast<int>(digits.size()));
    std::uint64_t w = 0;
    for (int i = 0; i < takenDigits; ++i)
        w = w * 10 + static_cast<std::uint64_t>(digits[static_cast<std::size_t>(i)] - '0');
    if (takenDigits < taken)
        w = w * 10 + 1;

    // Clinger's fast path: w and the power of ten are doubles exactly, so one rounding.
    constexpr std::uint64_t kExactIntegers = std::uint64_t{1} << 53;
    if (length == taken && w <= kExactIntegers) {
        if (q >= 0 && q <= kMaxExactPower)
            return static_cast<double>(w) * kExactPowers[q];
        if (q < 0 && q >= -kMaxExactPower)
            return static_cast<double>(w) / kExactPowers[-q];
        if (q > kMaxExactPower && q - kMaxExactPower <= 15) {
            const std::uint64_t scale = kIntegerPowersOfTen[static_cast<std::size_t>(q - kMaxExactPower)];
            if (w <= kExactIntegers / scale)
                return static_cast<double>(w * scale) * kExactPowers[kMaxExactPower];
        }
    }

    // The value lies in [w, w + 1) x 10^j, or is w x 10^j when no digit was left out. With w
    // shifted to have its leading one at bit 63 and the power of ten rounded down, it lies
    // between the 128-bit numbers low and high in units of 2^(t - 64), and both ends round to
    // the same double nearly always.
    const bool truncated = length > taken;
    const PowerOfTen& power = TenToThe(q + (length - taken));
    const int shift = 64 - std::bit_width(w); // at most 4 when digits were left out
    const std::uint64_t wNormal = w << shift;
    const Product low = Multiply(wNormal, power.significand);
    Product high = power.exact ? low : Add(low, wNormal);
    if (truncated) { // plus (T + 1) x 2^shift
        const Product rest = Multiply(power.significand, std::uint64_t{1} << shift);
        high = Add(Add(high, std::uint64_t{1} << shift), rest.low);
        high.high += rest.high;
    }
    const int t = power.binaryExponent - shift + 64;
    const std::uint64_t lowBits = RoundToBits(low.high, low.low != 0, t);
    const bool wrapped = high.high < low.high; // past 2^128, for the largest w and T only
    if (!wrapped && lowBits == RoundToBits(high.high, high.low != 0, t))
        return BitCast<double>(lowBits);
    return BitCast<double>(RoundExactly(ExactDecimal(digits, sticky, q), lowBits));
}

} // namespace rt
