// SPDX-License-Identifier: GPL-3.0-or-later
// CP932 decoding and encoding through the generated double-byte tables.
#include "platform/core/Cp932.h"

#include <algorithm>
#include <cstdint>

namespace rt {

namespace {

#include "platform/core/Cp932Table.inc"

constexpr char16_t kReplacement = u'\uFFFD';

int LeadIndex(uint8_t b)
{
    if (b >= 0x81 && b <= 0x9F)
        return b - 0x81;
    if (b >= 0xE0 && b <= 0xFC)
        return b - 0xE0 + (0x9F - 0x81 + 1);
    return -1;
}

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
    const auto* it = std::lower_bound(std::begin(kCp932Encode), end, c,
                                      [](const Cp932Code& e, char16_t u) { return e.unicode < u; });
    return it != end && it->unicode == c ? it->code : 0;
}

} // namespace

QString DecodeCp932(const QByteArray& bytes)
{
    QString out;
    out.resize(bytes.size()); // never more characters than bytes
    char16_t* dst = reinterpret_cast<char16_t*>(out.data());
    const auto* p = reinterpret_cast<const uint8_t*>(bytes.constData());
    const auto* end = p + bytes.size();
    qsizetype n = 0;
    while (p < end) {
        const uint8_t b = *p++;
        if (b < 0x80) {
            dst[n++] = b;
        } else if (b >= 0xA1 && b <= 0xDF) {
            dst[n++] = static_cast<char16_t>(0xFF61 + (b - 0xA1));
        } else if (const int lead = LeadIndex(b); lead >= 0) {
            const int trail = p < end ? TrailIndex(*p) : -1;
            if (trail < 0) {
                dst[n++] = kReplacement; // the next byte is read again on its own
            } else {
                ++p;
                const char16_t c = kCp932Decode[lead * kCp932TrailCount + trail];
                dst[n++] = c != 0 ? c : kReplacement;
            }
        } else {
            dst[n++] = kReplacement;
        }
    }
    out.truncate(n);
    return out;
}

QByteArray EncodeCp932(const QString& text)
{
    QByteArray out;
    out.reserve(text.size() * 2);
    const auto* p = reinterpret_cast<const char16_t*>(text.utf16());
    const auto* end = p + text.size();
    while (p < end) {
        const char16_t c = *p++;
        if (c < 0x80) {
            out.append(static_cast<char>(c));
        } else if (c >= 0xFF61 && c <= 0xFF9F) {
            out.append(static_cast<char>(0xA1 + (c - 0xFF61)));
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            // Outside the basic plane: one "?" for the pair, as for a lone surrogate.
            if (c <= 0xDBFF && p < end && *p >= 0xDC00 && *p <= 0xDFFF)
                ++p;
            out.append('?');
        } else if (const uint16_t code = DoubleByteCode(c); code != 0) {
            out.append(static_cast<char>(code >> 8));
            out.append(static_cast<char>(code & 0xFF));
        } else {
            out.append('?');
        }
    }
    return out;
}

} // namespace rt
