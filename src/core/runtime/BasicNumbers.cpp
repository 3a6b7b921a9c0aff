// SPDX-License-Identifier: GPL-3.0-or-later
// Str, Val and ValTyped: the classic number texts.
#include "core/runtime/BasicNumbers.h"
#include "core/runtime/DecimalConversion.h"
#include "core/runtime/RuntimeError.h"

#include <array>
#include <cmath>
#include <cstdlib>

namespace rt {

namespace {

// Str of a value with `digits` significant digits. The value is rounded first, and the
// rounded value decides between the plain form (decimal exponent minExp..maxExp) and the
// exponent form, so 9999999.5 becomes " 1E+07" rather than "10000000".
std::u16string FormatNumber(double value, int digits, int maxExp)
{
    if (std::isnan(value))
        return u" NaN";
    if (std::isinf(value))
        return value > 0 ? u" Inf" : u"-Inf";
    if (value == 0.0) // also -0.0
        return u" 0";

    const RoundedDecimal rounded = RoundToDecimal(std::fabs(value), digits);
    const int exponent = rounded.exponent;
    std::array<char16_t, 20> mantissa; // the significant digits, trailing zeros dropped
    std::size_t m = static_cast<std::size_t>(digits);
    for (std::uint64_t rest = rounded.digits, i = m; i-- > 0; rest /= 10)
        mantissa[i] = static_cast<char16_t>(u'0' + rest % 10);
    while (m > 1 && mantissa[m - 1] == u'0')
        --m;

    std::array<char16_t, 64> out;
    std::size_t n = 0;
    auto put = [&](char16_t c) { out[n++] = c; };
    put(value < 0 ? u'-' : u' ');
    constexpr int minExp = -4; // 1E-4 is still plain
    if (exponent >= minExp && exponent <= maxExp) {
        if (exponent >= 0) {
            const auto intDigits = static_cast<std::size_t>(exponent) + 1;
            for (std::size_t i = 0; i < intDigits; ++i)
                put(i < m ? mantissa[i] : u'0');
            if (m > intDigits) {
                put(u'.');
                for (std::size_t i = intDigits; i < m; ++i)
                    put(mantissa[i]);
            }
        } else {
            put(u'.');
            for (int i = 0; i < -exponent - 1; ++i)
                put(u'0');
            for (std::size_t i = 0; i < m; ++i)
                put(mantissa[i]);
        }
    } else {
        put(mantissa[0]);
        if (m > 1) {
            put(u'.');
            for (std::size_t i = 1; i < m; ++i)
                put(mantissa[i]);
        }
        put(u'E');
        put(exponent < 0 ? u'-' : u'+');
        const int e = std::abs(exponent);
        if (e >= 100)
            put(static_cast<char16_t>(u'0' + e / 100));
        put(static_cast<char16_t>(u'0' + e / 10 % 10));
        put(static_cast<char16_t>(u'0' + e % 10));
    }
    return std::u16string(out.data(), n);
}

bool IsValBlank(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\n';
}

// The text as Val reads it: each character as it is.
struct AsWritten {
    static char16_t Map(char16_t c) { return c; }
};

// The text as ValTyped reads it: full-width figures as their ASCII ones.
struct AsTyped {
    static char16_t Map(char16_t c)
    {
        if (c >= u'０' && c <= u'９')
            return static_cast<char16_t>(u'0' + (c - u'０'));
        switch (c) {
        case u'－': return u'-';
        case u'＋': return u'+';
        case u'．': return u'.';
        case u'Ｅ': return u'E';
        case u'ｅ': return u'e';
        case u'\u3000': return u' ';
        default: return c;
        }
    }
};

// Reads the text as a stream of characters with the blanks left out.
template <typename Reading>
class ValCursor {
public:
    explicit ValCursor(std::u16string_view text) : p_(text.data()), end_(text.data() + text.size()) { SkipBlanks(); }
    bool AtEnd() const { return p_ == end_; }
    char16_t Peek() const { return AtEnd() ? u'\0' : Reading::Map(*p_); }
    void Next()
    {
        ++p_;
        SkipBlanks();
    }

private:
    void SkipBlanks()
    {
        while (p_ != end_ && IsValBlank(Reading::Map(*p_)))
            ++p_;
    }
    const char16_t* p_;
    const char16_t* end_;
};

int DigitValue(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return 99;
}

// "&H..." and "&O...": values up to 16 bits are 16-bit signed integers (&HFFFF is -1),
// up to 32 bits 32-bit signed integers; anything larger overflows.
template <typename Cursor>
double ValRadix(Cursor in, int radix)
{
    uint64_t value = 0;
    bool tooLarge = false;
    for (int d = DigitValue(in.Peek()); d < radix; d = DigitValue(in.Peek())) {
        value = value * static_cast<uint64_t>(radix) + static_cast<uint64_t>(d);
        if (value > 0xFFFFFFFFu) {
            tooLarge = true;
            value = 0xFFFFFFFFu; // keep going to the end of the digits, without wrapping
        }
        in.Next();
    }
    if (tooLarge)
        throw RuntimeError(ErrOverflow);
    if (value <= 0xFFFFu)
        return static_cast<int16_t>(static_cast<uint16_t>(value));
    return static_cast<int32_t>(static_cast<uint32_t>(value));
}

// Enough significant digits to round any decimal text correctly to a double: the digits past
// these only matter through whether one of them is non-zero.
constexpr std::size_t kKeptDigits = 800;
constexpr long kExponentCap = 100000;

template <typename Cursor>
double ValDecimal(Cursor in)
{
    bool negative = false;
    if (in.Peek() == u'+' || in.Peek() == u'-') {
        negative = in.Peek() == u'-';
        in.Next();
    }
    std::array<char, kKeptDigits> digits; // significant digits, without leading zeros
    std::size_t digitCount = 0;
    bool sticky = false; // a non-zero digit beyond the kept ones
    long pointShift = 0; // the value is 0.<digits> * 10^(pointShift + exponent)
    bool anyDigit = false;
    auto takeDigit = [&](char16_t c, bool afterPoint) {
        anyDigit = true;
        if (digitCount == 0 && c == u'0') {
            if (afterPoint && pointShift > -kExponentCap)
                --pointShift;
            return;
        }
        if (digitCount < kKeptDigits)
            digits[digitCount++] = static_cast<char>(c);
        else if (c != u'0')
            sticky = true;
        if (!afterPoint && pointShift < kExponentCap)
            ++pointShift;
    };
    while (in.Peek() >= u'0' && in.Peek() <= u'9') {
        takeDigit(in.Peek(), false);
        in.Next();
    }
    if (in.Peek() == u'.') {
        in.Next();
        while (in.Peek() >= u'0' && in.Peek() <= u'9') {
            takeDigit(in.Peek(), true);
            in.Next();
        }
    }
    if (!anyDigit)
        return 0.0;

    long exponent = 0;
    const char16_t e = in.Peek();
    if (e == u'E' || e == u'e' || e == u'D' || e == u'd') {
        in.Next();
        bool negExp = false;
        if (in.Peek() == u'+' || in.Peek() == u'-') {
            negExp = in.Peek() == u'-';
            in.Next();
        }
        while (in.Peek() >= u'0' && in.Peek() <= u'9') {
            if (exponent < kExponentCap)
                exponent = exponent * 10 + (in.Peek() - u'0');
            in.Next();
        }
        if (negExp)
            exponent = -exponent;
    }
    if (digitCount == 0)
        return 0.0;

    // +infinity beyond the double range, 0 below the smallest double.
    const double magnitude = NearestDouble(std::string_view(digits.data(), digitCount), sticky, pointShift + exponent);
    if (std::isinf(magnitude))
        throw RuntimeError(ErrOverflow);
    return negative ? -magnitude : magnitude;
}

template <typename Reading>
double ReadNumber(std::u16string_view text)
{
    ValCursor<Reading> in(text);
    if (in.Peek() == u'&') {
        in.Next();
        const char16_t kind = in.Peek();
        if (kind == u'H' || kind == u'h') {
            in.Next();
            return ValRadix(in, 16);
        }
        if (kind == u'O' || kind == u'o') {
            in.Next();
            return ValRadix(in, 8);
        }
        return 0.0;
    }
    return ValDecimal(in) + 0.0; // + 0.0 turns -0 into 0
}

} // namespace

std::u16string Str(float value)
{
    return FormatNumber(value, 7, 6);
}

// Doubles: 15 significant digits, plain from 1E-4 up to below 1E+15.
std::u16string Str(double value)
{
    return FormatNumber(value, 15, 14);
}

std::u16string Str(int value)
{
    std::array<char16_t, 12> out{};
    std::size_t n = out.size();
    // The magnitude as unsigned, so that -2147483648 has one too.
    auto magnitude = value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
    do {
        out[--n] = static_cast<char16_t>(u'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    out[--n] = value < 0 ? u'-' : u' ';
    return std::u16string(out.data() + n, out.size() - n);
}

double Val(std::u16string_view text)
{
    return ReadNumber<AsWritten>(text);
}

double ValTyped(std::u16string_view text)
{
    return ReadNumber<AsTyped>(text);
}

} // namespace rt
