// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/FileFixtures.h"

#include "files/HelpText.h"

#include <gtest/gtest.h>

namespace {

// Writes help files as raw CP932 bytes and compares the text that ReadHelpText gives back. A
// readable file comes back with CR LF after each line, even where the last line had none; a
// failure comes back as text too, the path followed by a fixed sentence.
TEST(ReadHelpText, EveryLineEndsInCrLf)
{
    JapaneseTempDir dir;
    const struct {
        QByteArray bytes;
        QString text;
    } cases[] = {
        {"", QString()},
        {"one\r\ntwo\r\nthree\r\n", QStringLiteral("one\r\ntwo\r\nthree\r\n")},
        {"one\r\ntwo\r\nthree", QStringLiteral("one\r\ntwo\r\nthree\r\n")},
        {"\r\n\r\n", QStringLiteral("\r\n\r\n")},
        {"\x8e\x67\x82\xa2\x95\xfb\r\n", QStringLiteral("使い方\r\n")},
    };
    for (const auto& c : cases) {
        // Each case overwrites the same file, so the cases must run one after another.
        WriteBytes(dir.file(QStringLiteral("usage.txt")), c.bytes);
        EXPECT_EQ(ReadHelpText(dir.path(), QStringLiteral("usage.txt")), c.text) << c.bytes.toStdString();
    }
}

TEST(ReadHelpText, MissingFileGivesThePathAndNoBox)
{
    JapaneseTempDir dir;
    EXPECT_EQ(ReadHelpText(dir.path(), QStringLiteral("learn.txt")),
              dir.path() + QStringLiteral("/learn.txtがありません。"));
    // The root already ends in a slash, so the path must not get a second one.
    EXPECT_EQ(ReadHelpText(QStringLiteral("/"), QStringLiteral("ない説明.txt")),
              QStringLiteral("/ない説明.txtがありません。"));
}

TEST(ReadHelpText, OverlongLineGivesThePath)
{
    JapaneseTempDir dir;
    // 10 << 20 is 10,485,760 bytes without a line end; the reader answers as it does for a missing
    // file.
    WriteBytes(dir.file(QStringLiteral("edit.txt")), QByteArray(10 << 20, 'x'));
    EXPECT_EQ(ReadHelpText(dir.path(), QStringLiteral("edit.txt")),
              dir.file(QStringLiteral("edit.txt")) + QStringLiteral("がありません。"));
}

} // namespace
