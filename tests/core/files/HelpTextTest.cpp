// SPDX-License-Identifier: GPL-3.0-or-later
// The help texts read from their bytes, and the text of a missing one.
#include "files/FileFixtures.h"

#include "core/files/FilePaths.h"
#include "core/files/HelpText.h"
#include "core/runtime/ByteSource.h"
#include "core/runtime/RuntimeError.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks that help text is decoded from CP932 into lines closed by CR LF, and that a failed read
// yields a message naming the path. ReadHelpText returns text and message through the same string,
// so a caller sees no separate error. HelpOf wraps the in-memory case, and the failing source is
// passed directly.
const std::u16string kUsagePath = u"/opt/図形/usage.txt";

std::u16string HelpOf(const std::string& bytes, const std::u16string& path = kUsagePath)
{
    rt::MemorySource source(bytes);
    return ReadHelpText(source, path);
}

TEST(ReadHelpText, EveryLineEndsInCrLf)
{
    // The third case lacks its last line end and gains one, while an empty file gains none.
    const struct {
        std::string bytes;
        std::u16string text;
    } cases[] = {
        {"", u""},
        {"one\r\ntwo\r\nthree\r\n", u"one\r\ntwo\r\nthree\r\n"},
        {"one\r\ntwo\r\nthree", u"one\r\ntwo\r\nthree\r\n"},
        {"\r\n\r\n", u"\r\n\r\n"},
        {"\x8e\x67\x82\xa2\x95\xfb\r\n", u"使い方\r\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HelpOf(c.bytes), c.text) << c.bytes;
}

TEST(ReadHelpText, MissingFileGivesThePathAndNoBox)
{
    const std::u16string folder = u"/home/生徒/図形";
    EXPECT_EQ(HelpMissingText(WithSeparator(folder) + std::u16string(kLearningHelp)),
              folder + u"/learn.txtがありません。");
    EXPECT_EQ(HelpMissingText(WithSeparator(u"/") + u"ない説明.txt"), u"/ない説明.txtがありません。");
}

TEST(ReadHelpText, OverlongLineGivesThePath)
{
    const std::u16string path = u"/opt/図形/edit.txt";
    // Ten mebibytes without a line end exceed the reader's limit for one line.
    EXPECT_EQ(HelpOf(std::string(10 << 20, 'x'), path), path + u"がありません。");
}

TEST(ReadHelpText, ASourceThatFailsGivesThePath)
{
    // The first line arrives whole before the source fails, yet it must not appear: the result is
    // the message alone.
    const std::string bytes = Cp932(u"はじめに\r\n次に");
    FailingSource source(bytes, rt::ErrDeviceIo);
    EXPECT_EQ(ReadHelpText(source, kUsagePath), kUsagePath + u"がありません。");
}

} // namespace
