// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Exact conversions between doubles and decimal digits, correctly rounded with ties to even,
// independent of the locale and of the C library: what Str and Val build on.
#include <cstdint>
#include <string_view>

namespace rt {

// A value rounded to n significant digits: `digits` has exactly n decimal digits, and the value
// is about d.ddd... x 10^exponent (the digits and exponent "%.{n-1}e" prints).
struct RoundedDecimal {
    std::uint64_t digits;
    int exponent;
};

// `value` (finite and > 0; singles widen exactly) rounded from its exact binary value to
// `significantDigits` digits (1..17), ties to even. Anything else raises std::domain_error.
RoundedDecimal RoundToDecimal(double value, int significantDigits);

// The double nearest to 0.<digits> x 10^exponent, ties to even; `digits` holds '0'..'9', and
// `sticky` stands for one more non-zero digit after them. Digits beyond the first 800
// significant ones count only as such a sticky digit (800 decide the rounding of every
// decimal). Gives +infinity when the value rounds beyond the largest double, and 0 when it
// rounds below the smallest.
double NearestDouble(std::string_view digits, bool sticky, long exponent);

} // namespace rt
