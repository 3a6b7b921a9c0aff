// SPDX-License-Identifier: GPL-3.0-or-later
// Str, Val and ValTyped: the classic number texts.
#include "platform/core/BasicNumbers.h"
#include "platform/core/RuntimeError.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace rt {

namespace {

// Str of a finite value with `digits` significant digits. The value is rounded first, and the
// rounded value decides between the plain form (decimal exponent minExp..maxExp) and the
// exponent form, so 9999999.5 becomes " 1E+07" rather than "10000000".
QString FormatNumber(double value, int digits, int maxExp)
{
    if (std::isnan(value))
        return QStringLiteral(" NaN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral(" Inf") : QStringLiteral("-Inf");
    if (value == 0.0) // also -0.0
        return QStringLiteral(" 0");

    // Scientific form d.ddd...e±XX, already rounded to `digits` significant digits.
    std::array<char, 64> sci{};
    const auto [sciEnd, ec] = std::to_chars(sci.data(), sci.data() + sci.size(), std::fabs(value),
                                            std::chars_format::scientific, digits - 1);
    (void)ec; // 64 characters always hold it
    const char* ePos = std::find(sci.data(), sciEnd, 'e');
    int exponent = 0;
    std::from_chars(ePos + 1 + (ePos[1] == '+'), sciEnd, exponent);
    std::array<char, 32> mantissa{};
    std::size_t m = 0;
    for (const char* p = sci.data(); p != ePos; ++p)
        if (*p != '.')
            mantissa[m++] = *p;
    while (m > 1 && mantissa[m - 1] == '0')
        --m;

    std::array<char, 64> out{};
    std::size_t n = 0;
    auto put = [&](char c) { out[n++] = c; };
    put(value < 0 ? '-' : ' ');
    constexpr int minExp = -4; // 1E-4 is still plain
    if (exponent >= minExp && exponent <= maxExp) {
        if (exponent >= 0) {
            const auto intDigits = static_cast<std::size_t>(exponent) + 1;
            for (std::size_t i = 0; i < intDigits; ++i)
                put(i < m ? mantissa[i] : '0');
            if (m > intDigits) {
                put('.');
                for (std::size_t i = intDigits; i < m; ++i)
                    put(mantissa[i]);
            }
        } else {
            put('.');
            for (int i = 0; i < -exponent - 1; ++i)
                put('0');
            for (std::size_t i = 0; i < m; ++i)
                put(mantissa[i]);
        }
    } else {
        put(mantissa[0]);
        if (m > 1) {
            put('.');
            for (std::size_t i = 1; i < m; ++i)
                put(mantissa[i]);
        }
        put('E');
        put(exponent < 0 ? '-' : '+');
        const int e = std::abs(exponent);
        if (e >= 100)
            put(static_cast<char>('0' + e / 100));
        put(static_cast<char>('0' + e / 10 % 10));
        put(static_cast<char>('0' + e % 10));
    }
    return QString::fromLatin1(out.data(), static_cast<qsizetype>(n));
}

bool IsValBlank(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\n';
}

// Reads the text as a stream of characters with the blanks left out.
class ValCursor {
public:
    explicit ValCursor(const QString& text) : p_(reinterpret_cast<const char16_t*>(text.utf16())), end_(p_ + text.size()) { SkipBlanks(); }
    bool AtEnd() const { return p_ == end_; }
    char16_t Peek() const { return AtEnd() ? u'\0' : *p_; }
    void Next()
    {
        ++p_;
        SkipBlanks();
    }

private:
    void SkipBlanks()
    {
        while (p_ != end_ && IsValBlank(*p_))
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
double ValRadix(ValCursor& in, int radix)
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

double ValDecimal(ValCursor& in)
{
    bool negative = false;
    if (in.Peek() == u'+' || in.Peek() == u'-') {
        negative = in.Peek() == u'-';
        in.Next();
    }
    std::string digits; // significant digits, without leading zeros
    bool sticky = false; // a non-zero digit beyond the kept ones
    long pointShift = 0; // the value is 0.<digits> * 10^(pointShift + exponent)
    bool anyDigit = false;
    auto takeDigit = [&](char16_t c, bool afterPoint) {
        anyDigit = true;
        if (digits.empty() && c == u'0') {
            if (afterPoint && pointShift > -kExponentCap)
                --pointShift;
            return;
        }
        if (digits.size() < kKeptDigits)
            digits += static_cast<char>(c);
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
    if (digits.empty())
        return 0.0;

    std::string text = "0." + digits;
    if (sticky)
        text += '1';
    const long decimalExponent = pointShift + exponent;
    text += 'e' + std::to_string(decimalExponent);
    // from_chars, unlike strtod, reads the point as a point whatever the locale says.
    double magnitude = 0.0;
    const std::errc ec = std::from_chars(text.data(), text.data() + text.size(), magnitude).ec;
    if (ec == std::errc::result_out_of_range) {
        if (decimalExponent > 0)
            throw RuntimeError(ErrOverflow);
        magnitude = 0.0; // below the smallest double
    }
    if (std::isinf(magnitude))
        throw RuntimeError(ErrOverflow);
    return negative ? -magnitude : magnitude;
}

} // namespace

QString Str(float value)
{
    return FormatNumber(value, 7, 6);
}

// Doubles: 15 significant digits, plain from 1E-4 up to below 1E+15.
QString Str(double value)
{
    return FormatNumber(value, 15, 14);
}

QString Str(int value)
{
    return (value >= 0 ? QStringLiteral(" ") : QString()) + QString::number(value);
}

double Val(const QString& text)
{
    ValCursor in(text);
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

double ValTyped(const QString& text)
{
    QString ascii = text;
    for (QChar& c : ascii) {
        const char16_t u = c.unicode();
        if (u >= u'０' && u <= u'９')
            c = QChar(u'0' + (u - u'０'));
        else if (u == u'－')
            c = QChar(u'-');
        else if (u == u'＋')
            c = QChar(u'+');
        else if (u == u'．')
            c = QChar(u'.');
        else if (u == u'Ｅ')
            c = QChar(u'E');
        else if (u == u'ｅ')
            c = QChar(u'e');
        else if (u == u'\u3000')
            c = QChar(u' ');
    }
    return Val(ascii);
}

} // namespace rt
