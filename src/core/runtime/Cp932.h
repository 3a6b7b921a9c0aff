// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The CP932 (Shift-JIS, Windows) code page. Byte 0x5C is a backslash, 0x7E a tilde.
#include <string>
#include <string_view>

namespace rt {

// Bytes that are not CP932 become U+FFFD.
std::u16string DecodeCp932(std::string_view bytes);
// Characters that CP932 cannot hold become "?".
std::string EncodeCp932(std::u16string_view text);

} // namespace rt
