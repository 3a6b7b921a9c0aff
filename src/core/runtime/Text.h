// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small text routines of the core, on UTF-16 text.
#include <string>
#include <string_view>
#include <vector>

namespace rt {

// Without the blanks, tabs and line ends at either end.
std::u16string Trimmed(std::u16string_view text);
// The parts with separator between them.
std::u16string Joined(const std::vector<std::u16string>& parts, std::u16string_view separator);
// An integer in decimal digits, "-" before a negative one: "12", "-3".
std::u16string DecimalText(long long value);
// ASCII text as UTF-16 (each byte one unit).
std::u16string FromAscii(std::string_view ascii);
// UTF-8 and back. A lone surrogate becomes U+FFFD in UTF-8; bytes that are not UTF-8 become
// U+FFFD in UTF-16.
std::string Utf8(std::u16string_view text);
std::u16string FromUtf8(std::string_view bytes);

} // namespace rt
