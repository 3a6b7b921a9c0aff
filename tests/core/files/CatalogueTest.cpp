// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue's index read from its bytes, and the paths of the catalogue's files.
#include "files/FileFixtures.h"

#include "core/files/CatalogueIndex.h"
#include "core/model/Outcome.h"
#include "core/model/ProgramState.h"
#include "core/runtime/ByteSource.h"
#include "core/runtime/RuntimeError.h"
#include "core/runtime/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Titles = std::vector<std::u16string>;

// Checks how the bytes of a catalogue index become titles, base names and an outcome, and how a
// base name becomes a path. ReadIndex encodes text as CP932 and runs the reader over it. Titles
// come back in the result while base names land in state_, so a test looks at both after the call.
// On the faulty inputs tried here, the records before the fault are kept and the message says the
// index is missing.
class CatalogueTest : public ::testing::Test {
protected:
    // Replaces read_ as a whole, so outcome checks after a call concern that call.
    Titles ReadIndex(std::u16string_view text)
    {
        const std::string bytes = Cp932(text);
        rt::MemorySource source(bytes);
        read_ = ReadCatalogueIndex(state_, source, path_);
        return read_.titles;
    }
    // Spelled out here instead of taken from the program's constants, so that a change of wording
    // shows up as a failure.
    std::u16string NoFileText(const std::u16string& path) const
    {
        return u"ファイル" + path + u"がありません";
    }

    ProgramState state_;
    const std::u16string path_ = u"/opt/図形/index.ind";
    IndexRead read_;
};

TEST_F(CatalogueTest, ReadsTitlesAndBaseNamesInFileOrder)
{
    EXPECT_EQ(ReadIndex(u"三角形,sankaku\r\n立方体,cube\r\n"), (Titles{u"三角形", u"立方体"}));
    EXPECT_EQ(state_.catalogueBases[0], u"sankaku");
    EXPECT_EQ(state_.catalogueBases[1], u"cube");
    // Slot i belongs to title i; the slot after the last record stays empty.
    EXPECT_TRUE(state_.catalogueBases[2].empty());
    EXPECT_TRUE(read_.outcome.done());
}

TEST_F(CatalogueTest, TwentyFiveRecordsGiveTheFirstTwenty)
{
    std::u16string text;
    for (int i = 0; i < 25; ++i)
        text += u"図形" + rt::DecimalText(i) + u",base" + rt::DecimalText(i) + u"\r\n";
    const Titles titles = ReadIndex(text);
    ASSERT_EQ(titles.size(), 20u);
    // Records count from 0, so the twentieth and last one kept is number 19. Slot 20 exists but
    // receives nothing from the five surplus records.
    EXPECT_EQ(titles.back(), u"図形19");
    EXPECT_EQ(state_.catalogueBases[19], u"base19");
    EXPECT_TRUE(state_.catalogueBases[20].empty());
}

TEST_F(CatalogueTest, EmptyIndexGivesNoEntriesAndNoMessage)
{
    EXPECT_TRUE(ReadIndex(u"").empty());
    EXPECT_TRUE(read_.outcome.done());
}

TEST_F(CatalogueTest, QuotedTitlesMayHoldCommas)
{
    // Quotes are stripped from title and base name alike, and the comma and blank inside them stay
    // in the title.
    EXPECT_EQ(ReadIndex(u"\"三角形, 大きい\",big\r\n\"A,B\",\"ab\"\r\n"), (Titles{u"三角形, 大きい", u"A,B"}));
    EXPECT_EQ(state_.catalogueBases[0], u"big");
    EXPECT_EQ(state_.catalogueBases[1], u"ab");
}

TEST_F(CatalogueTest, TitleWithoutBaseNameStopsWithTheMessageAndKeepsEarlierTitles)
{
    // The third record's title is read, but the file ends where its base name should come. The
    // title is dropped with it, so titles and base names stay in step.
    EXPECT_EQ(ReadIndex(u"三角形,sankaku\r\n正方形,square\r\n名前だけ\r\n"), (Titles{u"三角形", u"正方形"}));
    EXPECT_EQ(state_.catalogueBases[1], u"square");
    EXPECT_TRUE(state_.catalogueBases[2].empty());
    EXPECT_EQ(read_.outcome.task, FileTask::Find);
    EXPECT_EQ(read_.outcome.errorNumber, rt::ErrInputPastEnd);
    EXPECT_EQ(MessageText(read_.outcome), NoFileText(path_));
}

// An index that cannot be read to its end is reported missing, with the titles read so far.
TEST_F(CatalogueTest, ASourceThatFailsIsReportedAsAMissingIndex)
{
    // The bytes run out inside the second title and the next read throws. The half title must not
    // appear in the list.
    const std::string bytes = Cp932(u"三角形,sankaku\r\n四角");
    FailingSource source(bytes, rt::ErrDeviceIo);
    read_ = ReadCatalogueIndex(state_, source, path_);
    EXPECT_EQ(read_.titles, Titles{u"三角形"});
    EXPECT_EQ(state_.catalogueBases[0], u"sankaku");
    EXPECT_TRUE(state_.catalogueBases[1].empty());
    EXPECT_EQ(read_.outcome.task, FileTask::Find);
    EXPECT_EQ(read_.outcome.errorNumber, rt::ErrDeviceIo);
    EXPECT_EQ(MessageText(read_.outcome), NoFileText(path_));
}

TEST_F(CatalogueTest, PathsJoinTheProgramFolderOnce)
{
    state_.catalogueBases[3] = u"cube";
    EXPECT_EQ(IndexPath(u"/"), u"/index.ind");
    EXPECT_EQ(CataloguePath(state_, u"/", 3), u"/cube.dat");
    EXPECT_EQ(IndexPath(u"/opt/図形"), u"/opt/図形/index.ind");
    EXPECT_EQ(CataloguePath(state_, u"/opt/図形", 3), u"/opt/図形/cube.dat");
    // Slot 20 is in range but has no base name, so just the extension follows the folder. Slots 21
    // and -1 are out of range and give an empty path instead.
    EXPECT_EQ(CataloguePath(state_, u"/opt/図形", 20), u"/opt/図形/.dat");
    EXPECT_TRUE(CataloguePath(state_, u"/opt/図形", 21).empty());
    EXPECT_TRUE(CataloguePath(state_, u"/opt/図形", -1).empty());
    EXPECT_TRUE(HasCatalogueSlot(state_, 20));
    EXPECT_FALSE(HasCatalogueSlot(state_, 21));
    EXPECT_FALSE(HasCatalogueSlot(state_, -1));
}

} // namespace
