// SPDX-License-Identifier: GPL-3.0-or-later
// Val and ValTyped on arbitrary text, and Str on arbitrary singles and doubles: no crash, a
// finite number or an overflow error, and Str's text reads back as the number to its digits.
#include "FuzzSupport.h"

#include "core/runtime/BasicNumbers.h"
#include "core/runtime/RuntimeError.h"
#include "platform/core/QtText.h"

#include <cmath>
#include <cstring>

namespace {

void ReadAsNumber(double (*reader)(std::u16string_view), const QString& text)
{
    try {
        const double value = reader(ToUtf16(text));
        fuzz::Require(std::isfinite(value), "Val gave a number that is not finite");
    } catch (const rt::RuntimeError& error) {
        fuzz::Require(error.number() == rt::ErrOverflow, "Val raised an error other than overflow");
    }
}

// Str keeps 7 significant digits of a single and 15 of a double.
// The largest doubles round up past the double range at 15 digits, as they always did; Val
// then rightly reports an overflow, so they are left out.
template <typename T>
void StrReadsBack(T value, double tolerance)
{
    if (!std::isfinite(value) || std::fabs(static_cast<double>(value)) > 1.79769313486231e308)
        return;
    const QString text = ToQString(rt::Str(value));
    fuzz::Require(!text.isEmpty() && text.size() <= 24, "Str gave an empty or overlong text");
    fuzz::Require(text[0] == QLatin1Char(value < 0 ? '-' : ' ') || (value == 0 && text[0] == QLatin1Char('-')),
                  "Str put no sign place before the number");
    double back = 0;
    try {
        back = rt::Val(ToUtf16(text));
    } catch (const rt::RuntimeError&) {
        fuzz::Broken("Val cannot read what Str wrote");
    }
    const double exact = static_cast<double>(value);
    fuzz::Require(std::fabs(back - exact) <= tolerance * std::fabs(exact), "Val(Str(x)) is not x to Str's digits");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::Init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString utf8 = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString latin1 = QString::fromLatin1(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    ReadAsNumber(rt::Val, utf8);
    ReadAsNumber(rt::Val, latin1);
    ReadAsNumber(rt::ValTyped, utf8);

    if (size >= sizeof(float)) {
        float single = 0;
        std::memcpy(&single, data, sizeof single);
        StrReadsBack(single, 1e-6);
    }
    if (size >= sizeof(double)) {
        double wide = 0;
        std::memcpy(&wide, data, sizeof wide);
        StrReadsBack(wide, 1e-14);
    }
    return 0;
}
