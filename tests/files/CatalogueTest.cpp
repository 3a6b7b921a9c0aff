#include "FileFixtures.h"

#include "files/Catalogue.h"
#include "platform/Cp932.h"
#include "platform/MsgBox.h"
#include "support/ScriptedMsgBox.h"

#include <gtest/gtest.h>

namespace {

class CatalogueTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        program_.programFolder = dir_.path();
    }

    void WriteIndex(const QString& text) { WriteBytes(dir_.file(QStringLiteral("index.ind")), rt::EncodeCp932(text)); }
    QString NoFileText(const QString& path) const
    {
        return QStringLiteral("ファイル") + path + QStringLiteral("がありません");
    }

    JapaneseTempDir dir_;
    Program program_;
};

TEST_F(CatalogueTest, ReadsTitlesAndBaseNamesInFileOrder)
{
    WriteIndex(QStringLiteral("三角形,sankaku\r\n立方体,cube\r\n"));
    EXPECT_EQ(ReadIndex(program_), QStringList({QStringLiteral("三角形"), QStringLiteral("立方体")}));
    EXPECT_EQ(program_.state.catalogueBases[0], QStringLiteral("sankaku"));
    EXPECT_EQ(program_.state.catalogueBases[1], QStringLiteral("cube"));
    EXPECT_TRUE(program_.state.catalogueBases[2].isEmpty());
}

TEST_F(CatalogueTest, TwentyFiveRecordsGiveTheFirstTwenty)
{
    QString text;
    for (int i = 0; i < 25; ++i)
        text += QStringLiteral("図形%1,base%1\r\n").arg(i);
    WriteIndex(text);
    const QStringList titles = ReadIndex(program_);
    ASSERT_EQ(titles.size(), 20);
    EXPECT_EQ(titles.last(), QStringLiteral("図形19"));
    EXPECT_EQ(program_.state.catalogueBases[19], QStringLiteral("base19"));
    EXPECT_TRUE(program_.state.catalogueBases[20].isEmpty());
}

TEST_F(CatalogueTest, EmptyIndexGivesNoEntriesAndNoMessage)
{
    WriteIndex(QString());
    EXPECT_TRUE(ReadIndex(program_).isEmpty());
}

TEST_F(CatalogueTest, MissingIndexIsReportedMissing)
{
    ScriptedMsgBox boxes;
    boxes.Answer(rt::IdOk);
    EXPECT_TRUE(ReadIndex(program_).isEmpty());
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown()[0].text, NoFileText(dir_.file(QStringLiteral("index.ind"))));
    EXPECT_EQ(boxes.shown()[0].title, rt::ProgramTitle());
}

TEST_F(CatalogueTest, QuotedTitlesMayHoldCommas)
{
    WriteIndex(QStringLiteral("\"三角形, 大きい\",big\r\n\"A,B\",\"ab\"\r\n"));
    EXPECT_EQ(ReadIndex(program_), QStringList({QStringLiteral("三角形, 大きい"), QStringLiteral("A,B")}));
    EXPECT_EQ(program_.state.catalogueBases[0], QStringLiteral("big"));
    EXPECT_EQ(program_.state.catalogueBases[1], QStringLiteral("ab"));
}

TEST_F(CatalogueTest, TitleWithoutBaseNameStopsWithTheMessageAndKeepsEarlierTitles)
{
    WriteIndex(QStringLiteral("三角形,sankaku\r\n正方形,square\r\n名前だけ\r\n"));
    ScriptedMsgBox boxes;
    boxes.Answer(rt::IdOk);
    EXPECT_EQ(ReadIndex(program_), QStringList({QStringLiteral("三角形"), QStringLiteral("正方形")}));
    EXPECT_EQ(program_.state.catalogueBases[1], QStringLiteral("square"));
    EXPECT_TRUE(program_.state.catalogueBases[2].isEmpty());
    EXPECT_EQ(boxes.texts(), QStringList({NoFileText(dir_.file(QStringLiteral("index.ind")))}));
}

TEST_F(CatalogueTest, PathsJoinTheProgramFolderOnce)
{
    program_.state.catalogueBases[3] = QStringLiteral("cube");
    program_.programFolder = QStringLiteral("/");
    EXPECT_EQ(IndexPath(program_), QStringLiteral("/index.ind"));
    EXPECT_EQ(CataloguePath(program_, 3), QStringLiteral("/cube.dat"));
    program_.programFolder = QStringLiteral("/opt/図形");
    EXPECT_EQ(CataloguePath(program_, 3), QStringLiteral("/opt/図形/cube.dat"));
    EXPECT_EQ(CataloguePath(program_, 20), QStringLiteral("/opt/図形/.dat"));
    EXPECT_TRUE(CataloguePath(program_, 21).isEmpty());
}

TEST_F(CatalogueTest, LoadsTheFigureOfThePositionAgainEachTime)
{
    WriteBytes(dir_.file(QStringLiteral("sankaku.dat")), "@A-B-C-A\r\nA\r\n 1, 1, 0\r\nB\r\n 4, 1, 0\r\nC\r\n 1, 3, 1\r\n");
    program_.state.catalogueBases[0] = QStringLiteral("sankaku");
    bool threeD = false;
    ASSERT_TRUE(LoadCatalogueFigure(program_, 0, [&](bool d) { threeD = d; }));
    EXPECT_TRUE(threeD);
    EXPECT_EQ(program_.figure.vertexCount, 3);
    program_.figure.vertices[0].x = 9;
    ASSERT_TRUE(LoadCatalogueFigure(program_, 0, {}));
    EXPECT_EQ(program_.figure.vertices[0].x, 1.0f);
}

TEST_F(CatalogueTest, MissingFigureFileNamesTheDatPathAndChangesNothing)
{
    program_.state.catalogueBases[0] = QStringLiteral("nothere");
    program_.figure = FigureInUse();
    const FigureStore before = program_.figure;
    ScriptedMsgBox boxes;
    boxes.Answer(rt::IdOk);
    EXPECT_FALSE(LoadCatalogueFigure(program_, 0, {}));
    EXPECT_EQ(boxes.texts(), QStringList({NoFileText(dir_.file(QStringLiteral("nothere.dat")))}));
    ExpectSameFigure(program_.figure, before);
}

TEST_F(CatalogueTest, PositionWithoutASlotShowsTheEmptyPath)
{
    for (int position : {-1, 21, 1000}) {
        ScriptedMsgBox boxes;
        boxes.Answer(rt::IdOk);
        EXPECT_FALSE(LoadCatalogueFigure(program_, position, {}));
        EXPECT_EQ(boxes.texts(), QStringList({QStringLiteral("ファイルがありません")})) << position;
    }
}

} // namespace
