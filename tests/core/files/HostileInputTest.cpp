// SPDX-License-Identifier: GPL-3.0-or-later
// Bytes that a pupil's USB stick may bring: far too many, one endless line, endless records.
// Every reader must stop after what its format can use and must never wait for data that does
// not come. (Pipes and devices in place of a file are the desktop's: only it opens files.)
#include "files/FileFixtures.h"

#include "core/files/CatalogueIndex.h"
#include "core/files/FigureFile.h"
#include "core/files/HelpText.h"
#include "core/model/Messages.h"
#include "core/model/Outcome.h"
#include "core/model/ProgramState.h"
#include "core/runtime/ByteSource.h"
#include "core/runtime/SeqReader.h"
#include "core/runtime/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr uint64_t kGiB = uint64_t(1) << 30;

std::string FigureText(int pairs)
{
    std::string text = "@A-B-C-A\r\n";
    text.reserve(static_cast<size_t>(pairs) * 16 + 16);
    for (int k = 0; k < pairs; ++k) {
        text += "A\r\n";
        text += ' ' + std::to_string(k % 1000) + ", " + std::to_string(k % 7) + ", 0\r\n";
    }
    return text;
}

// The bytes of head and then NUL bytes up to size in all, as a file extended with a hole of
// that size would give them (the file system stores nothing for the hole). Counts the bytes it
// has handed out, which may be more than a 32-bit size holds.
class SparseSource : public rt::ByteSource {
public:
    SparseSource(std::string_view head, uint64_t size) : head_(head), size_(size) {}
    size_t Read(char* buffer, size_t size) override
    {
        const auto n = static_cast<size_t>(std::min<uint64_t>(size, size_ - handedOut_));
        size_t k = 0;
        for (; k < n && handedOut_ + k < head_.size(); ++k)
            buffer[k] = head_[static_cast<size_t>(handedOut_ + k)];
        std::memset(buffer + k, 0, n - k);
        handedOut_ += n;
        return n;
    }
    uint64_t handedOut() const { return handedOut_; }

private:
    std::string_view head_;
    uint64_t size_;
    uint64_t handedOut_ = 0;
};

class HostileInput : public ::testing::Test {
protected:
    void SetUp() override
    {
        figure_ = FigureInUse();
        before_ = figure_;
    }

    // Reads source as the program loads a figure.
    bool Load(rt::ByteSource& source, const std::u16string& path)
    {
        outcome_ = ReadFigure(figure_, source, path).outcome;
        selections_ += outcome_.done() ? 1 : 0;
        return outcome_.done();
    }

    bool Load(const std::string& bytes, const std::u16string& path)
    {
        rt::MemorySource source(bytes);
        return Load(source, path);
    }

    const std::u16string folder_ = u"/media/usb/図形フォルダ/";
    ProgramState state_;
    FigureStore figure_;
    FigureStore before_;
    Outcome outcome_;
    int selections_ = 0;
};

TEST_F(HostileInput, MillionLinePairsGiveTheFirst45Vertices)
{
    ASSERT_TRUE(Load(FigureText(1000000), folder_ + u"百万組.usd"));
    ASSERT_EQ(figure_.vertexCount, kMaxVertices);
    EXPECT_EQ(figure_.vertices[44].x, 44.0f);
    EXPECT_EQ(figure_.vertices[44].y, 2.0f);
    EXPECT_EQ(selections_, 1);
}

// What follows the 45th vertex is never read: here 8 GiB of NUL bytes, which would be one
// overlong line if it were.
TEST_F(HostileInput, NothingAfterThe45thVertexIsRead)
{
    const std::string head = FigureText(kMaxVertices);
    SparseSource source(head, 8 * kGiB);
    ASSERT_TRUE(Load(source, folder_ + u"穴あき.usd"));
    EXPECT_EQ(figure_.vertexCount, kMaxVertices);
    EXPECT_LE(source.handedOut(), head.size() + rt::SeqReader::kChunkBytes);
}

struct EndlessCase {
    const char* name;
    std::string head; // then NUL bytes up to 8 GiB
};

// One endless line where the wire, a label or a coordinate field should be: the reader gives
// up after SeqReader::kMaxLineBytes with the structure message and leaves the figure alone.
TEST_F(HostileInput, AnEndlessLineIsRefusedWithTheStructureMessage)
{
    const EndlessCase cases[] = {
        {"wire", "@A-B"},
        {"label", "@A-B\r\n"},
        {"coordinates", "@A-B\r\nA\r\n 1, 2, "},
    };
    for (const EndlessCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::u16string path = folder_ + rt::FromAscii(c.name) + u"の行.usd";
        SparseSource source(c.head, 8 * kGiB);
        EXPECT_FALSE(Load(source, path));
        EXPECT_EQ(MessageText(outcome_), path + std::u16string(msg::kBadStructure));
        ExpectSameFigure(figure_, before_);
        EXPECT_EQ(selections_, 0);
        EXPECT_LE(source.handedOut(), c.head.size() + rt::SeqReader::kMaxLineBytes + rt::SeqReader::kChunkBytes);
    }
}

TEST_F(HostileInput, AWireOfExactlyTheLineLimitIsRead)
{
    const std::string wire(rt::SeqReader::kMaxLineBytes, '-');
    ASSERT_TRUE(Load(wire + "\r\nA\r\n 1, 2, 3\r\n", folder_ + u"長い線.usd"));
    EXPECT_EQ(figure_.wire.size(), rt::SeqReader::kMaxLineBytes);
    EXPECT_EQ(figure_.vertexCount, 1);
}

TEST_F(HostileInput, MillionRecordsInTheIndexGiveTwentyTitles)
{
    std::string index;
    const std::string title = Cp932(u"図形");
    for (int i = 0; i < 1000000; ++i)
        index += title + std::to_string(i) + ",base" + std::to_string(i) + "\r\n";
    rt::MemorySource source(index);
    const std::vector<std::u16string> titles = ReadCatalogueIndex(state_, source, IndexPath(folder_)).titles;
    ASSERT_EQ(titles.size(), size_t(kMaxCatalogueEntries));
    EXPECT_EQ(state_.catalogueBases[19], u"base19");
    EXPECT_TRUE(state_.catalogueBases[20].empty());
}

// Regression: an index that is there, with a field longer than the reader takes, was told as a
// missing index ("ファイル…index.indがありません"). It says that it cannot be read, and why.
TEST_F(HostileInput, AnEndlessIndexFieldIsToldAsAnIndexThatCannotBeRead)
{
    const std::u16string path = IndexPath(folder_);
    const std::string head = Cp932(u"三角形,sankaku\r\n四角");
    SparseSource source(head, 8 * kGiB);
    const IndexRead read = ReadCatalogueIndex(state_, source, path);
    EXPECT_EQ(read.titles, std::vector<std::u16string>{u"三角形"});
    EXPECT_EQ(MessageText(read.outcome), u"「" + path + u"」を読み込めません。\r\n1 MiB より長い行があります。");
}

TEST_F(HostileInput, AnEndlessHelpLineGivesTheMissingText)
{
    const std::u16string path = folder_ + std::u16string(kUsageHelp);
    const std::string head = Cp932(u"はじめに\r\n");
    SparseSource source(head, 8 * kGiB);
    EXPECT_EQ(ReadHelpText(source, path), path + std::u16string(msg::kHelpMissingSuffix));
}

// A help file of endless short lines is shown up to kMaxHelpTextChars, in whole lines.
TEST_F(HostileInput, AnEndlessHelpFileIsCutAtTheHelpLimit)
{
    const std::string line = Cp932(u"図形を選んでください。\r\n");
    std::string text;
    while (text.size() < 4 * kMaxHelpTextChars)
        text += line;
    rt::MemorySource source(text);
    const std::u16string shown = ReadHelpText(source, folder_ + std::u16string(kLearningHelp));
    EXPECT_GE(shown.size(), kMaxHelpTextChars);
    EXPECT_LT(shown.size(), kMaxHelpTextChars + 64);
    EXPECT_TRUE(shown.ends_with(u"図形を選んでください。\r\n"));
}

} // namespace
