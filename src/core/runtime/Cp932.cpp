// SPDX-License-Identifier: GPL-3.0-or-later
// CP932 decoding and encoding through the generated double-byte tables.
#include "core/runtime/Cp932.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace rt {

namespace {

#include "core/runtime/Cp932Table.inc"

constexpr char16_t kReplacement = u'\uFFFD';

// Row of a lead byte in kCp932Decode: 0x81..0x9F give 0..30 and 0xE0..0xFC go on from 31 without a
// gap; -1 for a byte that cannot lead.
int LeadIndex(uint8_t b)
{
    if (b >= 0x81 && b <= 0x9F)
        return b - 0x81;
    if (b >= 0xE0 && b <= 0xFC)
        return b - 0xE0 + (0x9F - 0x81 + 1);
    return -1;
}

// Column within a row: 0x40..0x7E give 0..62 and 0x80..0xFC give 63..187. 0x7F is no trail byte,
// so the second range closes up over it.
int TrailIndex(uint8_t b)
{
    if (b >= 0x40 && b <= 0x7E)
        return b - 0x40;
    if (b >= 0x80 && b <= 0xFC)
        return b - 0x80 + (0x7E - 0x40 + 1);
    return -1;
}

// Two-byte code of a character, 0 when CP932 has none.
uint16_t DoubleByteCode(char16_t c)
{
    const auto* end = std::end(kCp932Encode);
    // The binary search needs kCp932Encode sorted by ascending `unicode`. It stops at the first
    // entry not below c, which may be another character, hence the equality test.
    const auto* it = std::lower_bound(std::begin(kCp932Encode), end, c,
                                      [](const Cp932Code& e, char16_t u) { return e.unicode < u; });
    return it != end && it->unicode == c ? it->code : 0;
}

} // namespace

std::u16string DecodeCp932(std::string_view bytes)
{
    std::u16string out(bytes.size(), u'\0'); // never more characters than bytes
    char16_t* dst = out.data();
    const auto* p = reinterpret_cast<const uint8_t*>(bytes.data());
    const auto* end = p + bytes.size();
    size_t n = 0;
    while (p < end) {
        const uint8_t b = *p++;
        if (b < 0x80) {
            dst[n++] = b;
        } else if (b >= 0xA1 && b <= 0xDF) {
            // Single-byte katakana keep their order: 0xB1 becomes U+FF71.
            dst[n++] = static_cast<char16_t>(0xFF61 + (b - 0xA1));
        } else if (const int lead = LeadIndex(b); lead >= 0) {
            // A lead byte that ends the input counts as one without a trail.
            const int trail = p < end ? TrailIndex(*p) : -1;
            if (trail < 0) {
                dst[n++] = kReplacement; // the next byte is read again on its own
            } else {
                // The trail is consumed even if the table holds 0 for the pair, so that yields one
                // U+FFFD, not two characters.
                ++p;
                const char16_t c = kCp932Decode[lead * kCp932TrailCount + trail];
                dst[n++] = c != 0 ? c : kReplacement;
            }
        } else {
            // Left over here are 0x80, 0xA0 and 0xFD..0xFF.
            dst[n++] = kReplacement;
        }
    }
    out.resize(n);
    return out;
}

std::string EncodeCp932(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size() * 2);
    const char16_t* p = text.data();
    const char16_t* end = p + text.size();
    while (p < end) {
        const char16_t c = *p++;
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c >= 0xFF61 && c <= 0xFF9F) {
            out += static_cast<char>(0xA1 + (c - 0xFF61));
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            // Outside the basic plane: one "?" for the pair, as for a lone surrogate.
            if (c <= 0xDBFF && p < end && *p >= 0xDC00 && *p <= 0xDFFF)
                ++p;
            out += '?';
        } else if (const uint16_t code = DoubleByteCode(c); code != 0) {
            // Lead byte first: 0x82A0 is written as 0x82, 0xA0.
            out += static_cast<char>(code >> 8);
            out += static_cast<char>(code & 0xFF);
        } else {
            out += '?';
        }
    }
    return out;
}

} // namespace rt
