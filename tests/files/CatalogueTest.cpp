// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/FileFixtures.h"

#include "files/Catalogue.h"
#include "files/FigureFile.h"
#include "model/Outcome.h"
#include "core/runtime/Cp932.h"
#include "core/runtime/RuntimeError.h"
#include "platform/core/QtText.h"

#include <gtest/gtest.h>

namespace {

// Each test points a fresh Program at its own temporary folder, writes index.ind there and reads
// it back. The titles and the outcome come back in the returned IndexRead, while the base names
// land in program_.state.catalogueBases, so both places have to be checked.
class CatalogueTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        program_.programFolder = dir_.path();
    }

    void WriteIndex(const QString& text) { WriteBytes(dir_.file(QStringLiteral("index.ind")), ToQByteArray(rt::EncodeCp932(ToUtf16(text)))); }
    QStringList ReadIndex()
    {
        // The whole result is kept, so that a test can look at the outcome after comparing the
        // titles.
        read_ = ReadIndexFile(program_);
        return read_.titles;
    }
    QString NoFileText(const QString& path) const
    {
        return QStringLiteral("ファイル") + path + QStringLiteral("がありません");
    }

    JapaneseTempDir dir_;
    Program program_;
    IndexRead read_;
};

TEST_F(CatalogueTest, ReadsTitlesAndBaseNamesInFileOrder)
{
    WriteIndex(QStringLiteral("三角形,sankaku\r\n立方体,cube\r\n"));
    EXPECT_EQ(ReadIndex(), QStringList({QStringLiteral("三角形"), QStringLiteral("立方体")}));
    EXPECT_EQ(program_.state.catalogueBases[0], QStringLiteral("sankaku"));
    EXPECT_EQ(program_.state.catalogueBases[1], QStringLiteral("cube"));
    // The slot after the last record stays empty.
    EXPECT_TRUE(program_.state.catalogueBases[2].isEmpty());
}

TEST_F(CatalogueTest, TwentyFiveRecordsGiveTheFirstTwenty)
{
    QString text;
    for (int i = 0; i < 25; ++i)
        text += QStringLiteral("図形%1,base%1\r\n").arg(i);
    WriteIndex(text);
    const QStringList titles = ReadIndex();
    ASSERT_EQ(titles.size(), 20);
    // The records are numbered from 0, so the twentieth is number 19; number 20 must not reach the
    // base names either.
    EXPECT_EQ(titles.last(), QStringLiteral("図形19"));
    EXPECT_EQ(program_.state.catalogueBases[19], QStringLiteral("base19"));
    EXPECT_TRUE(program_.state.catalogueBases[20].isEmpty());
}

TEST_F(CatalogueTest, EmptyIndexGivesNoEntriesAndNoMessage)
{
    WriteIndex(QString());
    EXPECT_TRUE(ReadIndex().isEmpty());
    // An index without records is a finished read, unlike an index that is not there.
    EXPECT_TRUE(read_.outcome.done());
}

TEST_F(CatalogueTest, MissingIndexIsReportedMissing)
{
    EXPECT_TRUE(ReadIndex().isEmpty());
    EXPECT_EQ(read_.outcome.task, FileTask::Find);
    EXPECT_EQ(read_.outcome.errorNumber, rt::ErrFileNotFound);
    EXPECT_EQ(MessageText(read_.outcome), NoFileText(dir_.file(QStringLiteral("index.ind"))));
}

TEST_F(CatalogueTest, QuotedTitlesMayHoldCommas)
{
    // Quotes are taken off both fields, and the comma and the blank inside them stay part of the
    // title.
    WriteIndex(QStringLiteral("\"三角形, 大きい\",big\r\n\"A,B\",\"ab\"\r\n"));
    EXPECT_EQ(ReadIndex(), QStringList({QStringLiteral("三角形, 大きい"), QStringLiteral("A,B")}));
    EXPECT_EQ(program_.state.catalogueBases[0], QStringLiteral("big"));
    EXPECT_EQ(program_.state.catalogueBases[1], QStringLiteral("ab"));
}

TEST_F(CatalogueTest, TitleWithoutBaseNameStopsWithTheMessageAndKeepsEarlierTitles)
{
    WriteIndex(QStringLiteral("三角形,sankaku\r\n正方形,square\r\n名前だけ\r\n"));
    // The third record has a title but no base name, so its title is dropped and the two complete
    // records before it stay. The message is the one for a missing file.
    EXPECT_EQ(ReadIndex(), QStringList({QStringLiteral("三角形"), QStringLiteral("正方形")}));
    EXPECT_EQ(program_.state.catalogueBases[1], QStringLiteral("square"));
    EXPECT_TRUE(program_.state.catalogueBases[2].isEmpty());
    EXPECT_EQ(MessageText(read_.outcome), NoFileText(dir_.file(QStringLiteral("index.ind"))));
}

TEST_F(CatalogueTest, PathsJoinTheProgramFolderOnce)
{
    program_.state.catalogueBases[3] = QStringLiteral("cube");
    // This folder already ends in a separator, so a plain join would give "//index.ind".
    program_.programFolder = QStringLiteral("/");
    EXPECT_EQ(IndexPath(program_), QStringLiteral("/index.ind"));
    EXPECT_EQ(CataloguePath(program_, 3), QStringLiteral("/cube.dat"));
    program_.programFolder = QStringLiteral("/opt/図形");
    EXPECT_EQ(CataloguePath(program_, 3), QStringLiteral("/opt/図形/cube.dat"));
    // Slot 20 exists but is empty, which leaves only the extension; 21 is past the last slot and
    // gives an empty path.
    EXPECT_EQ(CataloguePath(program_, 20), QStringLiteral("/opt/図形/.dat"));
    EXPECT_TRUE(CataloguePath(program_, 21).isEmpty());
}

} // namespace
