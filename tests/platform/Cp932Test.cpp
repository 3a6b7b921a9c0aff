// SPDX-License-Identifier: GPL-3.0-or-later
// The CP932 code page: decoding, encoding and their round trip.
#include "platform/core/Cp932.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace {

QByteArray Hex(const char* hex)
{
    return QByteArray::fromHex(hex);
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
        const QString text = QString::fromUtf16(c.text);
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
        EXPECT_EQ(rt::EncodeCp932(QString::fromUtf16(c.text)), Hex(c.bytes)) << c.bytes;
    // Every code of such a character reads as the character.
    EXPECT_EQ(rt::DecodeCp932(Hex("eeeffa40")), QStringLiteral("ⅰⅰ"));
}

TEST(Cp932, WritesUnmappableCharactersAsQuestionMarks)
{
    EXPECT_EQ(rt::EncodeCp932(QStringLiteral("a€b")), QByteArray("a?b"));
    EXPECT_EQ(rt::EncodeCp932(QStringLiteral("한")), QByteArray("?"));
    EXPECT_EQ(rt::EncodeCp932(QString::fromUtf16(u"x\U0001F600y")), QByteArray("x?y")); // one ? per character
    EXPECT_EQ(rt::EncodeCp932(QString(QChar(0xD800))), QByteArray("?"));           // lone surrogate
    // Characters whose single bytes Windows only reserves are not written as those bytes.
    EXPECT_EQ(rt::EncodeCp932(QString::fromUtf16(u"\u0080\uF8F0\uF8F1")), QByteArray("???"));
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
        EXPECT_EQ(rt::DecodeCp932(Hex(c.bytes)), QString::fromUtf16(c.text)) << c.bytes;
}

TEST(Cp932, EveryCharacterOfTheTableEncodesToACodeThatReadsBack)
{
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
        if (lead > 0x9F && lead < 0xE0)
            continue;
        for (int trail = 0x40; trail <= 0xFC; ++trail) {
            if (trail == 0x7F)
                continue;
            QByteArray pair;
            pair.append(static_cast<char>(lead));
            pair.append(static_cast<char>(trail));
            const QString c = rt::DecodeCp932(pair);
            ASSERT_EQ(c.size(), 1);
            if (c[0] == QChar(0xFFFD))
                continue;
            const QByteArray code = rt::EncodeCp932(c);
            ASSERT_EQ(code.size(), 2) << pair.toHex().toStdString();
            EXPECT_EQ(rt::DecodeCp932(code), c) << pair.toHex().toStdString();
        }
    }
}

} // namespace
