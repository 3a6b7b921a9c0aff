// SPDX-License-Identifier: GPL-3.0-or-later
// The figure reader's run (core/actions/FileRuns.h) taken by the desktop's driver on real files:
// every failure is told with its boxes.
#include "support/FileFixtures.h"

#include "core/actions/FileRuns.h"
#include "platform/core/QtText.h"
#include "platform/ui/MsgBox.h"
#include "support/DesktopSession.h"
#include "support/ScriptedMsgBox.h"
#include "windows/RunDriver.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

// Loads bytes written to a Japanese-named file into a program whose figure is in use, and
// records the display-mode selections (the session starts in no display mode, so a load always
// chooses one).
class LoadFigureBoxes : public ::testing::Test {
protected:
    // A figure is put in place first, so that a failed load has something to spoil. before_ is the
    // copy that the failure tests compare with.
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        program_.figure = FigureInUse();
        before_ = program_.figure;
    }

    // Counts the selections as well as keeping the last one, since a mode chosen twice would look
    // right by its value alone.
    bool Load(const QByteArray& bytes)
    {
        path_ = dir_.file(QStringLiteral("読み込み図形.usd"));
        WriteBytes(path_, bytes);
        return LoadFigure(path_, [this](bool threeD) {
            ++selections_;
            threeD_ = threeD;
        });
    }

    // The figure at path read: true when read; selected gets the display mode's choice.
    bool LoadFigure(const QString& path, const std::function<void(bool threeD)>& selected)
    {
        // The handler refers to the caller's function, which lives only as long as this call, so
        // it is taken away again after the run. An empty function is allowed and must be tested
        // for, as calling one throws.
        desktop_.modeChosen = [&selected](int mode) {
            if (selected)
                selected(mode == 3);
        };
        // The run reports through this variable. Starting from kFalse, a run that ends without
        // setting it counts as a failed load.
        int16_t loaded = kFalse;
        Drive(::LoadFigure(desktop_.session, ToUtf16(path), loaded));
        desktop_.modeChosen = {};
        return loaded != kFalse;
    }

    JapaneseTempDir dir_;
    DesktopSession desktop_;
    // Refers into desktop_, so it must stay declared after it: members are initialised in the
    // order of their declaration.
    Program& program_ = desktop_.session.program();
    FigureStore before_;
    QString path_;
    int selections_ = 0;
    std::optional<bool> threeD_;
};

TEST_F(LoadFigureBoxes, DisplayModeIsSelectedOnceAfterTheFigureIsInPlace)
{
    // -1 is no vertex count, so it would show that the selection never came.
    int countSeen = -1;
    path_ = dir_.file(QStringLiteral("立体.usd"));
    WriteBytes(path_, "@A\r\nA\r\n 1, 1, 1\r\n");
    ASSERT_TRUE(LoadFigure(path_, [&](bool threeD) {
        ++selections_;
        threeD_ = threeD;
        // Read inside the callback: a mode chosen before the new figure is in place would see the
        // old figure here, not the file's single vertex.
        countSeen = program_.figure.vertexCount;
    }));
    EXPECT_EQ(countSeen, 1);
    EXPECT_EQ(selections_, 1);
    EXPECT_EQ(threeD_, true);
}

TEST_F(LoadFigureBoxes, AFileThatBreaksTheFormatShowsTheStructureMessage)
{
    ScriptedMsgBox boxes;
    boxes.Answer(rt::IdOk);
    // B is named but the file ends before its coordinates. A has been read by then, so the last
    // check also shows that no half-read figure replaces the one in use.
    EXPECT_FALSE(Load("@A-B\r\nA\r\n 1, 2, 0\r\nB\r\n"));
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown()[0].text, path_ + QStringLiteral("のデータ構造が異常です。"));
    EXPECT_EQ(boxes.shown()[0].style, 16);
    EXPECT_EQ(boxes.shown()[0].title, QStringLiteral("確認"));
    EXPECT_EQ(selections_, 0);
    ExpectSameFigure(program_.figure, before_);
}

TEST_F(LoadFigureBoxes, MissingFileShowsOnlyTheNoFileMessage)
{
    const QString path = dir_.file(QStringLiteral("ない図形.usd"));
    ScriptedMsgBox boxes;
    boxes.Answer(rt::IdOk);
    EXPECT_FALSE(LoadFigure(path, [this](bool) { ++selections_; }));
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown()[0].text, QStringLiteral("ファイル") + path + QStringLiteral("がありません"));
    EXPECT_EQ(selections_, 0);
    ExpectSameFigure(program_.figure, before_);
}

TEST_F(LoadFigureBoxes, MissingFolderShowsThePathMessageThenTheNoFileMessage)
{
    const QString path = dir_.file(QStringLiteral("ないフォルダ/図形.usd"));
    ScriptedMsgBox boxes;
    // Two answers for two boxes, and the comparison of the texts fixes their order.
    boxes.Answer(rt::IdOk).Answer(rt::IdOk);
    EXPECT_FALSE(LoadFigure(path, {}));
    EXPECT_EQ(boxes.texts(), QStringList({path + QStringLiteral("　パスが見つかりません"),
                                          QStringLiteral("ファイル") + path + QStringLiteral("がありません")}));
    ExpectSameFigure(program_.figure, before_);
}

TEST_F(LoadFigureBoxes, AFolderInPlaceOfTheFileIsRefused)
{
    const QString path = dir_.file(QStringLiteral("フォルダ.usd"));
    // The folder bears the figure file's extension, so the name gives no hint and the path does
    // exist.
    ASSERT_TRUE(QDir().mkpath(path));
    ScriptedMsgBox boxes;
    // Accepts however many boxes come. The test leaves their number and wording open and asks only
    // that the failure is not silent.
    boxes.AcceptOkBoxes();
    EXPECT_FALSE(LoadFigure(path, {}));
    EXPECT_FALSE(boxes.shown().isEmpty());
    ExpectSameFigure(program_.figure, before_);
}

} // namespace
