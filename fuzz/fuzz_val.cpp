// SPDX-License-Identifier: GPL-3.0-or-later
// Val and ValTyped on arbitrary text, and Str on arbitrary singles and doubles: no crash, a
// finite number or an overflow error, and Str's text reads back as the number to its digits.
#include "FuzzSupport.h"

#include "core/runtime/BasicNumbers.h"
#include "core/runtime/RuntimeError.h"
#include "core/runtime/Text.h"

#include <cmath>
#include <cstring>
#include <string>

namespace {

void ReadAsNumber(double (*reader)(std::u16string_view), const std::u16string& text)
{
    try {
        const double value = reader(text);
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
    const std::u16string text = rt::Str(value);
    fuzz::Require(!text.empty() && text.size() <= 24, "Str gave an empty or overlong text");
    fuzz::Require(text[0] == (value < 0 ? u'-' : u' ') || (value == 0 && text[0] == u'-'),
                  "Str put no sign place before the number");
    double back = 0;
    try {
        back = rt::Val(text);
    } catch (const rt::RuntimeError&) {
        fuzz::Broken("Val cannot read what Str wrote");
    }
    const double exact = static_cast<double>(value);
    fuzz::Require(std::fabs(back - exact) <= tolerance * std::fabs(exact), "Val(Str(x)) is not x to Str's digits");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes = fuzz::Bytes(data, size);
    const std::u16string utf8 = rt::FromUtf8(bytes);
    const std::u16string latin1 = rt::FromAscii(bytes); // every byte one unit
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
