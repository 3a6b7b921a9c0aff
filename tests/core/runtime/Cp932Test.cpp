// SPDX-License-Identifier: GPL-3.0-or-later
// The CP932 code page: decoding, encoding and their round trip.
#include "core/runtime/Cp932.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The bytes written as hex digits.
std::string Hex(const char* hex)
{
    std::string bytes;
    for (const char* p = hex; p[0] && p[1]; p += 2)
        bytes += static_cast<char>(std::stoi(std::string(p, 2), nullptr, 16));
    return bytes;
}

std::string ToHex(std::string_view bytes)
{
    static const char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (const char c : bytes) {
        hex += kDigits[static_cast<unsigned char>(c) >> 4];
        hex += kDigits[static_cast<unsigned char>(c) & 0xF];
    }
    return hex;
}

struct CodeCase {
    const char16_t* text;
    const char* bytes; // hex
};

// Text and bytes that convert both ways.
const CodeCase kRoundTrip[] = {
    {u"三角形", "8e4f8a708c60"},
    {u"ﾊﾞｲﾄ", "cadeb2c4"},         // half-width katakana are single bytes
    {u"C:\\x.usd", "433a5c782e757364"}, // 0x5C is a backslash, not a yen sign
    {u"~", "7e"},
    {u"\u3000", "8140"},          // ideographic space
    {u"①Ⅰ", "87408754"},           // NEC special row
    {u"\uE000", "f040"},          // user-defined area
    {u"ﾟ｡", "dfa1"},
    {u"", ""},
};

TEST(Cp932, RoundTripsText)
{
    for (const auto& c : kRoundTrip) {
        const std::u16string text = c.text;
        EXPECT_EQ(rt::EncodeCp932(text), Hex(c.bytes)) << c.bytes;
        EXPECT_EQ(rt::DecodeCp932(Hex(c.bytes)), text) << c.bytes;
    }
}

TEST(Cp932, WritesTheWindowsCodeOfCharactersWithSeveralCodes)
{
    const CodeCase cases[] = {
        {u"ⅰ", "fa40"},   // not the NEC-selected ee ef
        {u"纊", "fa5c"},   // not ed 40
        {u"∵", "81e6"},   // not 87 9a or fa 5b
        {u"￢", "81ca"},
        {u"Ⅰ", "8754"},   // not fa 4a
    };
    for (const auto& c : cases)
        EXPECT_EQ(rt::EncodeCp932(c.text), Hex(c.bytes)) << c.bytes;
    // Every code of such a character reads as the character.
    EXPECT_EQ(rt::DecodeCp932(Hex("eeeffa40")), u"ⅰⅰ");
}

TEST(Cp932, WritesUnmappableCharactersAsQuestionMarks)
{
    EXPECT_EQ(rt::EncodeCp932(u"a€b"), "a?b");
    EXPECT_EQ(rt::EncodeCp932(u"한"), "?");
    EXPECT_EQ(rt::EncodeCp932(u"x\U0001F600y"), "x?y"); // one ? per character
    EXPECT_EQ(rt::EncodeCp932(std::u16string(1, u'\xD800')), "?"); // lone surrogate
    // Characters whose single bytes Windows only reserves are not written as those bytes.
    EXPECT_EQ(rt::EncodeCp932(u"\u0080\uF8F0\uF8F1"), "???");
}

struct BadBytesCase {
    const char* bytes;
    const char16_t* text;
};

TEST(Cp932, ReadsInvalidBytesAsReplacementCharacters)
{
    const BadBytesCase cases[] = {
        {"80", u"\uFFFD"},
        {"a0", u"\uFFFD"},
        {"fdfeff", u"\uFFFD\uFFFD\uFFFD"},
        {"41" "81", u"A\uFFFD"},            // a lead byte at the end
        {"8120" "41", u"\uFFFD A"},         // a bad trail byte is read again
        {"817f" "8e4f", u"\uFFFD\u007F三"}, // 0x7F is no trail byte
        {"8540", u"\uFFFD"},                // a pair in range that is no character
        {"817e8e", u"\u00D7\uFFFD"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rt::DecodeCp932(Hex(c.bytes)), c.text) << c.bytes;
}

TEST(Cp932, EveryCharacterOfTheTableEncodesToACodeThatReadsBack)
{
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
        if (lead > 0x9F && lead < 0xE0)
            continue;
        for (int trail = 0x40; trail <= 0xFC; ++trail) {
            if (trail == 0x7F)
                continue;
            std::string pair;
            pair += static_cast<char>(lead);
            pair += static_cast<char>(trail);
            const std::u16string c = rt::DecodeCp932(pair);
            ASSERT_EQ(c.size(), 1u);
            if (c[0] == u'\xFFFD')
                continue;
            const std::string code = rt::EncodeCp932(c);
            ASSERT_EQ(code.size(), 2u) << ToHex(pair);
            EXPECT_EQ(rt::DecodeCp932(code), c) << ToHex(pair);
        }
    }
}

} // namespace
