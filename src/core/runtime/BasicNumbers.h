// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Number <-> text conversions and the rounding rules of the program. Independent of the
// locale: they never ask the C library.
#include <cstdint>
#include <string>
#include <string_view>

namespace rt {

// Str form: a blank before values >= 0, "-" before negative ones, no zero before the point,
// at most 7 significant digits for singles (15 for doubles), trailing zeros dropped.
// Singles are plain from 1E-4 up to below 1E+7 and in exponent form ("1E+07",
// "-4.371139E-08") otherwise; 0 is " 0".
std::u16string Str(float value);
std::u16string Str(double value);
std::u16string Str(int value);

// Val: the longest leading part that reads as a number (sign, digits, point, exponent with
// E or D, or &H / &O prefixes); blanks, tabs and line feeds are skipped anywhere.
// 0 when there is none. Raises ErrOverflow when the number is beyond the double range.
double Val(std::u16string_view text);

// Val for text typed by a pupil: full-width digits, signs, point and E are read as ASCII first.
double ValTyped(std::u16string_view text);

// Nearest 16-bit integer, ties to even; ErrOverflow outside -32768..32767.
int16_t CInt(double value);
// Nearest 32-bit integer, ties to even; ErrOverflow outside the 32-bit range.
int32_t CLng(double value);
// Stores a double into a single; ErrOverflow when the value is beyond the single range.
float CSng(double value);

// Checked single arithmetic: the result rounded to a single, ErrOverflow when it leaves the range.
float AddSingle(float a, float b);
float MulSingle(float a, float b);

} // namespace rt
