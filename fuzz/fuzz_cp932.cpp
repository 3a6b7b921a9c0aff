// SPDX-License-Identifier: GPL-3.0-or-later
// The CP932 code page on arbitrary bytes and arbitrary UTF-16: decoding never fails, and what
// was decoded encodes to bytes that decode to the same text (undecodable bytes become "?").
#include "FuzzSupport.h"

#include "core/runtime/Cp932.h"

#include <algorithm>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes = fuzz::Bytes(data, size);
    const std::u16string text = rt::DecodeCp932(bytes);
    fuzz::Require(text.size() <= bytes.size(), "more characters than bytes");

    const std::string encoded = rt::EncodeCp932(text);
    std::u16string expected = text;
    std::replace(expected.begin(), expected.end(), u'\xFFFD', u'?');
    fuzz::Require(rt::DecodeCp932(encoded) == expected, "decoded text does not survive encoding");

    // The same bytes taken as UTF-16 units, lone surrogates included: encoding must cope.
    std::u16string units(size / 2, u'\0');
    for (size_t i = 0; i < units.size(); ++i)
        units[i] = static_cast<char16_t>(data[2 * i] | data[2 * i + 1] << 8);
    const std::string fromUnits = rt::EncodeCp932(units);
    fuzz::Require(fromUnits.size() <= 2 * units.size(), "more than two bytes per character");
    return 0;
}
