// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue's runs (core/actions/FileRuns.h) taken by the desktop's driver on real files:
// missing files told with their boxes.
#include "support/FileFixtures.h"

#include "core/actions/FileRuns.h"
#include "core/runtime/Cp932.h"
#include "platform/core/QtText.h"
#include "platform/ui/MsgBox.h"
#include "support/DesktopSession.h"
#include "support/ScriptedMsgBox.h"
#include "windows/RunDriver.h"

#include <gtest/gtest.h>

namespace {

class CatalogueBoxes : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        desktop_ = std::make_unique<DesktopSession>(dir_.path());
    }

    // The index read as the main window reads it at start: its titles.
    QStringList ReadIndex()
    {
        std::vector<std::u16string> titles;
        Drive(ReadCatalogue(desktop_->session, titles));
        QStringList list;
        for (const std::u16string& title : titles)
            list.append(ToQString(title));
        return list;
    }

    // The figure of a list position loaded: true when read; selected gets the display mode's
    // choice, made when the figure is in place.
    bool LoadCatalogueFigure(int position, const std::function<void(bool threeD)>& selected = {})
    {
        desktop_->modeChosen = [&selected](int mode) {
            if (selected)
                selected(mode == 3);
        };
        int16_t loaded = kFalse;
        Drive(::LoadCatalogueFigure(desktop_->session, position, loaded));
        desktop_->modeChosen = {};
        return loaded != kFalse;
    }

    Program& program() { return desktop_->session.program(); }

    void WriteIndex(const QString& text) { WriteBytes(dir_.file(QStringLiteral("index.ind")), ToQByteArray(rt::EncodeCp932(ToUtf16(text)))); }
    QString NoFileText(const QString& path) const
    {
        return QStringLiteral("ファイル") + path + QStringLiteral("がありません");
    }

    JapaneseTempDir dir_;
    std::unique_ptr<DesktopSession> desktop_;
};

TEST_F(CatalogueBoxes, MissingIndexIsReportedMissing)
{
    ScriptedMsgBox boxes;
    boxes.Answer(rt::IdOk);
    EXPECT_TRUE(ReadIndex().isEmpty());
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown()[0].text, NoFileText(dir_.file(QStringLiteral("index.ind"))));
    EXPECT_EQ(boxes.shown()[0].title, rt::ProgramTitle());
}

TEST_F(CatalogueBoxes, TitleWithoutBaseNameStopsWithTheMessageAndKeepsEarlierTitles)
{
    WriteIndex(QStringLiteral("三角形,sankaku\r\n正方形,square\r\n名前だけ\r\n"));
    ScriptedMsgBox boxes;
    boxes.Answer(rt::IdOk);
    EXPECT_EQ(ReadIndex(), QStringList({QStringLiteral("三角形"), QStringLiteral("正方形")}));
    EXPECT_EQ(program().state.catalogueBases[1], u"square");
    EXPECT_TRUE(program().state.catalogueBases[2].empty());
    EXPECT_EQ(boxes.texts(), QStringList({NoFileText(dir_.file(QStringLiteral("index.ind")))}));
}

TEST_F(CatalogueBoxes, LoadsTheFigureOfThePositionAgainEachTime)
{
    WriteBytes(dir_.file(QStringLiteral("sankaku.dat")), "@A-B-C-A\r\nA\r\n 1, 1, 0\r\nB\r\n 4, 1, 0\r\nC\r\n 1, 3, 1\r\n");
    program().state.catalogueBases[0] = u"sankaku";
    bool threeD = false;
    ASSERT_TRUE(LoadCatalogueFigure(0, [&](bool d) { threeD = d; }));
    EXPECT_TRUE(threeD);
    EXPECT_EQ(program().figure.vertexCount, 3);
    program().figure.vertices[0].x = 9;
    ASSERT_TRUE(LoadCatalogueFigure(0));
    EXPECT_EQ(program().figure.vertices[0].x, 1.0f);
}

TEST_F(CatalogueBoxes, MissingFigureFileNamesTheDatPathAndChangesNothing)
{
    program().state.catalogueBases[0] = u"nothere";
    program().figure = FigureInUse();
    const FigureStore before = program().figure;
    ScriptedMsgBox boxes;
    boxes.Answer(rt::IdOk);
    EXPECT_FALSE(LoadCatalogueFigure(0));
    EXPECT_EQ(boxes.texts(), QStringList({NoFileText(dir_.file(QStringLiteral("nothere.dat")))}));
    ExpectSameFigure(program().figure, before);
}

TEST_F(CatalogueBoxes, PositionWithoutASlotShowsTheEmptyPath)
{
    for (int position : {-1, 21, 1000}) {
        ScriptedMsgBox boxes;
        boxes.Answer(rt::IdOk);
        EXPECT_FALSE(LoadCatalogueFigure(position));
        EXPECT_EQ(boxes.texts(), QStringList({QStringLiteral("ファイルがありません")})) << position;
    }
}

} // namespace
