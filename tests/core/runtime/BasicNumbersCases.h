// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Texts of Str and values of Val that every build must give, whatever the locale: the core's
// tests and the desktop's test under a decimal-comma locale read the same tables.
#include <cfloat>
#include <string>

namespace numbers_cases {

struct StrSingleCase {
    float value;
    const char* text;
};

inline const StrSingleCase kStrSingle[] = {
    {0.8f, " .8"},
    {-0.25f, "-.25"},
    {1.5f, " 1.5"},
    {0.0f, " 0"},
    {-0.0f, " 0"},
    {1.0f, " 1"},
    {-1.0f, "-1"},
    {30.0f, " 30"},
    {70.0f, " 70"},
    {1e7f, " 1E+07"},
    {-1e7f, "-1E+07"},
    {9999999.0f, " 9999999"},
    {1234567.8f, " 1234568"},
    {1e-5f, " 1E-05"},
    {1e-4f, " .0001"},
    {-4.371139e-08f, "-4.371139E-08"},
    {1.0f / 3.0f, " .3333333"},
    {0.1f, " .1"},
    {2.0f / 3.0f, " .6666667"},
    {1.234568e10f, " 1.234568E+10"},
    {123456.7f, " 123456.7"},
    {0.000123f, " .000123"},
    {-0.00001234f, "-1.234E-05"},
    {FLT_MAX, " 3.402823E+38"},
    {1e-40f, " 9.999946E-41"}, // a subnormal
    {12345678.0f, " 1.234568E+07"},
    {100.0f, " 100"},
    {0.5f, " .5"},
};

struct ValCase {
    const char16_t* text;
    double value;
};

inline const ValCase kVal[] = {
    {u"abc", 0.0},
    {u"", 0.0},
    {u" 1 2", 12.0},
    {u" - 3", -3.0},
    {u"-3e2x", -300.0},
    {u".5", 0.5},
    {u"1e", 1.0},
    {u"1e+", 1.0},
    {u"1E-2", 0.01},
    {u"2d3", 2000.0},
    {u"2D+3", 2000.0},
    {u"1\t2\n3", 123.0},
    {u"1\r2", 1.0}, // a carriage return is not skipped: it ends the number
    {u" .8", 0.8},
    {u"-.25", -0.25},
    {u" 1.5", 1.5},
    {u"+7", 7.0},
    {u"1.2.3", 1.2},
    {u"..5", 0.0},
    {u"-", 0.0},
    {u"e5", 0.0},
    {u"&H10", 16.0},
    {u"&h1f", 31.0},
    {u"&HFFFF", -1.0},
    {u"&H8000", -32768.0},
    {u"&H7FFF", 32767.0},
    {u"&H10000", 65536.0},
    {u"&HFFFFFFFF", -1.0},
    {u"&O17", 15.0},
    {u"&o177777", -1.0},
    {u"&H", 0.0},
    {u"&X1", 0.0},
    {u"&H1G", 1.0},
    {u"-&H10", 0.0},
    {u"1E-400", 0.0},
    {u"0.000", 0.0},
    {u"1E+308", 1e308},
    {u"0.3333333", 0.3333333},
    {u"１２", 0.0}, // full-width digits only through ValTyped
};

// An ASCII text as UTF-16.
inline std::u16string Utf16(const char* ascii)
{
    return std::u16string(ascii, ascii + std::char_traits<char>::length(ascii));
}

} // namespace numbers_cases
