// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue as the windows use it: missing files told with their boxes.
#include "support/FileFixtures.h"

#include "windows/FileMessages.h"
#include "core/runtime/Cp932.h"
#include "platform/core/QtText.h"
#include "platform/ui/MsgBox.h"
#include "support/ScriptedMsgBox.h"

#include <gtest/gtest.h>

namespace {

class CatalogueBoxes : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        program_.programFolder = dir_.path();
    }

    void WriteIndex(const QString& text) { WriteBytes(dir_.file(QStringLiteral("index.ind")), ToQByteArray(rt::EncodeCp932(ToUtf16(text)))); }
    QString NoFileText(const QString& path) const
    {
        return QStringLiteral("ファイル") + path + QStringLiteral("がありません");
    }

    JapaneseTempDir dir_;
    Program program_;
};

TEST_F(CatalogueBoxes, MissingIndexIsReportedMissing)
{
    ScriptedMsgBox boxes;
    boxes.Answer(rt::IdOk);
    EXPECT_TRUE(ReadIndex(program_).isEmpty());
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown()[0].text, NoFileText(dir_.file(QStringLiteral("index.ind"))));
    EXPECT_EQ(boxes.shown()[0].title, rt::ProgramTitle());
}

TEST_F(CatalogueBoxes, TitleWithoutBaseNameStopsWithTheMessageAndKeepsEarlierTitles)
{
    WriteIndex(QStringLiteral("三角形,sankaku\r\n正方形,square\r\n名前だけ\r\n"));
    ScriptedMsgBox boxes;
    boxes.Answer(rt::IdOk);
    EXPECT_EQ(ReadIndex(program_), QStringList({QStringLiteral("三角形"), QStringLiteral("正方形")}));
    EXPECT_EQ(program_.state.catalogueBases[1], QStringLiteral("square"));
    EXPECT_TRUE(program_.state.catalogueBases[2].isEmpty());
    EXPECT_EQ(boxes.texts(), QStringList({NoFileText(dir_.file(QStringLiteral("index.ind")))}));
}

TEST_F(CatalogueBoxes, LoadsTheFigureOfThePositionAgainEachTime)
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

TEST_F(CatalogueBoxes, MissingFigureFileNamesTheDatPathAndChangesNothing)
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

TEST_F(CatalogueBoxes, PositionWithoutASlotShowsTheEmptyPath)
{
    for (int position : {-1, 21, 1000}) {
        ScriptedMsgBox boxes;
        boxes.Answer(rt::IdOk);
        EXPECT_FALSE(LoadCatalogueFigure(program_, position, {}));
        EXPECT_EQ(boxes.texts(), QStringList({QStringLiteral("ファイルがありません")})) << position;
    }
}

} // namespace
