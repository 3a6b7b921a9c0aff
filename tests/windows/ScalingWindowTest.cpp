// SPDX-License-Identifier: GPL-3.0-or-later
// The scaling dialog, driven through the real main window.
#include "DialogFixture.h"

#include "core/model/Messages.h"
#include "platform/core/QtText.h"
#include "windows/ScalingWindow.h"

#include <QPushButton>
#include <QTest>

namespace {

// Opens the scaling dialog over the real main window, enters a factor and a count and checks the
// stored factors, the vertices, the draws and the boxes. One factor serves all three axes, and
// each step multiplies the result of the step before. Run does the typing and presses OK while
// Drive holds the dialog open, so tests look at the state after it returns. Where a box is
// expected, its answer is scripted first.
class ScalingWindowTest : public DialogFixture {
protected:
    void Run(const QString& factor, const QString& count)
    {
        Drive<ScalingWindow>(&MainWindow::OpenScaling, [&](ScalingWindow& d) {
            Type(Child<QLineEdit>(d, "txtBairitsu"), factor);
            Type(Child<QLineEdit>(d, "txtScount"), count);
            Click(Child<QPushButton>(d, "cmdOK"));
        });
    }
};

TEST_F(ScalingWindowTest, FirstOpeningShowsTheStartFactor)
{
    Drive<ScalingWindow>(&MainWindow::OpenScaling, [&](ScalingWindow& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("拡大・縮小"));
        EXPECT_EQ(d.size(), QSize(307, 376));
        EXPECT_EQ(d.pos(), main->pos());
        EXPECT_EQ(Child<QLineEdit>(d, "txtBairitsu")->text(), QStringLiteral("0.8"));
        EXPECT_EQ(Child<QLineEdit>(d, "txtScount")->text(), QStringLiteral("1"));
    });
}

TEST_F(ScalingWindowTest, StartFactorTwiceScalesAlikeInAllDirections)
{
    UseTriangle();
    const int drawsBefore = Draws();
    Drive<ScalingWindow>(&MainWindow::OpenScaling, [&](ScalingWindow& d) {
        // Only the count is typed; the factor stays at the 0.8 the dialog opened with.
        Type(Child<QLineEdit>(d, "txtScount"), QStringLiteral("2"));
        Click(Child<QPushButton>(d, "cmdOK"));
    });
    EXPECT_EQ(program().state.scalingCount, 2);
    EXPECT_EQ(program().state.scaleFactors.x, 0.8f);
    EXPECT_EQ(program().state.scaleFactors.z, 0.8f);
    EXPECT_EQ(Draws() - drawsBefore, 2);
    // Multiplied one step at a time, as the run does: 2 becomes 1.6 and then 1.28. A single
    // product with 0.64 could round differently in the last bit and fail the exact comparison.
    EXPECT_EQ(At(1).x, 2.0f * 0.8f * 0.8f);
    EXPECT_EQ(Panel(), PanelWith({QStringLiteral("拡大縮小( .8, .8, .8)")}));
}

TEST_F(ScalingWindowTest, FactorOneShowsTheMessageForEachStep)
{
    UseTriangle();
    boxes.AcceptOkBoxes();
    const int drawsBefore = Draws();
    Run(QStringLiteral("1"), QStringLiteral("2"));
    // A factor of 1 is refused at each of the two steps, so there are two boxes and no draw.
    EXPECT_EQ(boxes.texts(), QStringList({ToQString(msg::kUnitScale), ToQString(msg::kUnitScale)}));
    EXPECT_EQ(Draws(), drawsBefore);
}

// An overflow used to refuse only its own step: the run went on with one box per remaining
// step. Now the first one ends the run, with the figure as it was before that step.
TEST_F(ScalingWindowTest, AnOverflowEndsTheRunWithOneBox)
{
    UseTriangle();
    // The z of 3 is the largest coordinate and therefore the first to leave the range of a single.
    program().figure.vertices[1] = {1, 2, 3};
    boxes.AcceptOkBoxes();
    const int drawsBefore = Draws();
    Run(QStringLiteral("10"), QStringLiteral("100"));
    EXPECT_EQ(boxes.texts(), QStringList{ToQString(msg::kOverflow)});
    EXPECT_EQ(Draws() - drawsBefore, 38); // 3 * 10^38 still fits a single, 3 * 10^39 does not
    // Built by the same 38 multiplications as the run, because a literal 3E38 need not carry the
    // same rounding.
    float z = 3;
    for (int i = 0; i < 38; ++i)
        z *= 10;
    EXPECT_EQ(At(1).z, z) << "as after the 38th step";
    EXPECT_EQ(Panel(), PanelWith({QStringLiteral("拡大縮小( 10, 10, 10)")}));
}

TEST_F(ScalingWindowTest, FactorZeroMovesNothingYetDrawsAndReportsZeroVector)
{
    UseTriangle();
    const int drawsBefore = Draws();
    Run(QStringLiteral("0"), QStringLiteral("1"));
    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_EQ(Draws() - drawsBefore, 1);
    // Factor 0 does not collapse the figure: the step is drawn and reported, but the vertices keep
    // their places.
    EXPECT_TRUE(SameVertex(At(1), Vertex{2, 0, 0}));
    EXPECT_TRUE(SameVertex(At(2), Vertex{0, 3, 0}));
    EXPECT_EQ(Panel(), PanelWith({QStringLiteral("拡大縮小( 0, 0, 0)")}));
}

TEST_F(ScalingWindowTest, FullWidthFactorIsReadAsItsValue)
{
    UseTriangle();
    Run(QStringLiteral("０．５"), QStringLiteral("1"));
    EXPECT_EQ(program().state.scaleFactors.y, 0.5f);
    // C has y = 3, and half of it is 1.5.
    EXPECT_EQ(At(2).y, 1.5f);
}

TEST_F(ScalingWindowTest, FactorThatDoesNotFitChangesNothing)
{
    boxes.AcceptOkBoxes();
    // 1E39 is beyond the largest single, about 3.4E38, so the factor itself cannot be read.
    Run(QStringLiteral("1E39"), QStringLiteral("2"));
    EXPECT_EQ(boxes.texts(), QStringList({ToQString(msg::kOverflow)}));
    EXPECT_EQ(program().state.scaleFactors.x, 0.8f);
    // The valid count of 2 is dropped together with the factor: the state keeps its starting
    // values and no step runs.
    EXPECT_EQ(program().state.scalingCount, 0);
}

TEST_F(ScalingWindowTest, EnterWalksFromFactorToCountToRun)
{
    Drive<ScalingWindow>(&MainWindow::OpenScaling, [&](ScalingWindow& d) {
        auto* factor = Child<QLineEdit>(d, "txtBairitsu");
        factor->setFocus();
        PressEnter(factor);
        EXPECT_EQ(d.focusWidget(), Child<QLineEdit>(d, "txtScount"));
        // This Enter only moves on to OK; the run itself still needs the button to be pressed.
        PressEnter(Child<QLineEdit>(d, "txtScount"));
        EXPECT_EQ(d.focusWidget(), Child<QPushButton>(d, "cmdOK"));
    });
}

} // namespace
