// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's repeat pictures beside 平行移動, 回転移動 and 拡大縮小.
#include "DialogFixture.h"

#include "windows/TranslationWindow.h"
#include "windows/RotationWindow.h"
#include "windows/ScalingWindow.h"

#include <QPushButton>
#include <QRadioButton>

namespace {

using RepeatPictures = DialogFixture;

// Repeats a translation, rotation or scaling straight through the main window and measures the
// effect by the growth of the draw count, the vertices and the panel. A translation has a step to
// repeat from the start, while rotation and scaling do nothing until a dialog has stored a count.
// The later tests therefore run a dialog first and take their draw count after it.
TEST_F(RepeatPictures, RightAfterStartOnlyTheTranslationPictureActs)
{
    UseTriangle();
    const QImage canvas = Canvas();
    const int drawsBefore = Draws();
    main->RotateAgain();
    main->ScaleAgain();
    EXPECT_EQ(Draws(), drawsBefore);
    EXPECT_EQ(Canvas(), canvas);
    EXPECT_TRUE(SameVertex(At(1), Vertex{2, 0, 0}));

    main->TranslateAgain();
    EXPECT_EQ(Draws() - drawsBefore, 1);
    EXPECT_TRUE(SameVertex(At(1), Vertex{3, 0, 0}));
    EXPECT_EQ(Panel(), PanelWith({QStringLiteral("平行移動( 1, 0, 0)")}));
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(RepeatPictures, TranslationPictureRunsOneStepWhateverTheDialogsCount)
{
    UseTriangle();
    Drive<TranslationWindow>(&MainWindow::OpenTranslation, [&](TranslationWindow& d) {
        Click(Child<QRadioButton>(d, "optYjiku"));
        Type(Child<QLineEdit>(d, "txtICount"), QStringLiteral("3"));
        Click(Child<QPushButton>(d, "cmdOK"));
    });
    const int drawsBefore = Draws();
    main->TranslateAgain();
    EXPECT_EQ(Draws() - drawsBefore, 1);
    // C starts at y = 3, the dialog's three steps of 1 bring it to 6, and the single repeated step
    // to 7.
    EXPECT_EQ(At(2).y, 7.0f);
}

TEST_F(RepeatPictures, RotationAndScalingPicturesRepeatTheLastCounts)
{
    UseTriangle();
    Drive<RotationWindow>(&MainWindow::OpenRotation, [&](RotationWindow& d) {
        Type(Child<QLineEdit>(d, "txtAngle"), QStringLiteral("180"));
        Type(Child<QLineEdit>(d, "txtRCount"), QStringLiteral("2.5"));
        Click(Child<QPushButton>(d, "cmdOK"));
    });
    Drive<ScalingWindow>(&MainWindow::OpenScaling, [&](ScalingWindow& d) {
        Type(Child<QLineEdit>(d, "txtBairitsu"), QStringLiteral("2"));
        Type(Child<QLineEdit>(d, "txtScount"), QStringLiteral("3"));
        Click(Child<QPushButton>(d, "cmdOK"));
    });
    // Read before RotateAgain, yet still valid after it: two half turns make a full turn, so y
    // comes back and only the three doublings remain, 2 * 2 * 2 = 8.
    const float yBefore = At(2).y;
    int draws = Draws();
    main->RotateAgain();
    EXPECT_EQ(Draws() - draws, 2) << "CInt(2.5) is 2";
    EXPECT_EQ(Panel(), PanelWith({QStringLiteral("回転移動( 0, 0, 1)  180°")}));

    draws = Draws();
    main->ScaleAgain();
    EXPECT_EQ(Draws() - draws, 3);
    EXPECT_EQ(At(2).y, yBefore * 8) << "doubling is exact";
    EXPECT_EQ(Panel(), PanelWith({QStringLiteral("拡大縮小( 2, 2, 2)")}));
}

} // namespace
