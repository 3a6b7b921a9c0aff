// SPDX-License-Identifier: GPL-3.0-or-later
// The rotation dialog, driven through the real main window.
#include "DialogFixture.h"

#include "core/model/Messages.h"
#include "core/model/Transformations.h"
#include "platform/core/QtText.h"
#include "windows/RotationWindow.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// Opens the rotation dialog over the real main window, fills it in and checks the stored rotation,
// the moved vertices, the panel and the message boxes. Run does its typing and presses OK inside
// the callback that Drive calls with the open dialog, so a test reads the outcome once Run has
// returned. Tests that expect a box script its answer beforehand, and draws are compared with a
// count taken before the run.
class RotationWindowTest : public DialogFixture {
protected:
    void Run(const char* axis, const QString& angle, const QString& count)
    {
        Drive<RotationWindow>(&MainWindow::OpenRotation, [&](RotationWindow& d) {
            Click(Child<QRadioButton>(d, axis));
            Type(Child<QLineEdit>(d, "txtAngle"), angle);
            Type(Child<QLineEdit>(d, "txtRCount"), count);
            Click(Child<QPushButton>(d, "cmdOK"));
        });
    }
};

TEST_F(RotationWindowTest, FirstOpeningSelectsTheZAxisAndShowsTheStartAngle)
{
    Drive<RotationWindow>(&MainWindow::OpenRotation, [&](RotationWindow& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("回転移動"));
        EXPECT_EQ(d.size(), QSize(307, 376));
        EXPECT_EQ(d.pos(), main->pos());
        EXPECT_FALSE(d.windowIcon().isNull());
        EXPECT_FALSE(Child<QRadioButton>(d, "optXjiku")->isChecked());
        EXPECT_FALSE(Child<QRadioButton>(d, "optYjiku")->isChecked());
        EXPECT_TRUE(Child<QRadioButton>(d, "optZjiku")->isChecked());
        // A positive number keeps a blank in the place of its sign, so 30 shows as " 30", while
        // -45 in the next test shows without one.
        EXPECT_EQ(Child<QLineEdit>(d, "txtAngle")->text(), QStringLiteral(" 30"));
        EXPECT_EQ(Child<QLineEdit>(d, "txtRCount")->text(), QStringLiteral("1"));
        const char* axisBoxes[] = {"txtValueX", "txtValueY", "txtValueZ"};
        const char* expected[] = {"0", "0", "1"};
        for (int i = 0; i < 3; ++i) {
            auto* box = Child<QLineEdit>(d, axisBoxes[i]);
            EXPECT_FALSE(box->isVisible());
            EXPECT_EQ(box->text(), QString::fromLatin1(expected[i]));
        }
    });
}

TEST_F(RotationWindowTest, AngleBoxTakesTheAngleOnlyAtTheFirstOpening)
{
    program().state.rotationAngle = -45;
    Drive<RotationWindow>(&MainWindow::OpenRotation, [&](RotationWindow& d) {
        EXPECT_EQ(Child<QLineEdit>(d, "txtAngle")->text(), QStringLiteral("-45"));
    });
    // The box was filled at the first opening and keeps its text from then on, so this later
    // change of the state must not reach it.
    program().state.rotationAngle = 60;
    Drive<RotationWindow>(&MainWindow::OpenRotation, [&](RotationWindow& d) {
        EXPECT_EQ(Child<QLineEdit>(d, "txtAngle")->text(), QStringLiteral("-45"));
    });
}

TEST_F(RotationWindowTest, AxisButtonsFillTheHiddenBoxesWithoutMovingTheFocus)
{
    struct Case {
        const char* button;
        const char* x;
        const char* y;
        const char* z;
    };
    // Z comes last because it is the button selected at the start: setChecked on a button already
    // checked signals nothing, and its case would prove nothing if it came first.
    const Case cases[] = {{"optXjiku", "1", "0", "0"}, {"optYjiku", "0", "1", "0"}, {"optZjiku", "0", "0", "1"}};
    Drive<RotationWindow>(&MainWindow::OpenRotation, [&](RotationWindow& d) {
        auto* count = Child<QLineEdit>(d, "txtRCount");
        for (const Case& c : cases) {
            count->setFocus();
            // A mouse click could take the focus by itself. setChecked does not, so a focus that
            // moved here would have been moved by the dialog.
            Child<QRadioButton>(d, c.button)->setChecked(true);
            EXPECT_EQ(Child<QLineEdit>(d, "txtValueX")->text(), QString::fromLatin1(c.x)) << c.button;
            EXPECT_EQ(Child<QLineEdit>(d, "txtValueY")->text(), QString::fromLatin1(c.y)) << c.button;
            EXPECT_EQ(Child<QLineEdit>(d, "txtValueZ")->text(), QString::fromLatin1(c.z)) << c.button;
            EXPECT_EQ(d.focusWidget(), count) << c.button;
        }
    });
}

TEST_F(RotationWindowTest, QuarterTurnAboutXIsStoredDrawnAndReported)
{
    UseTriangle();
    const int drawsBefore = Draws();
    Run("optXjiku", QStringLiteral("90"), QStringLiteral("1"));

    EXPECT_EQ(program().state.rotationAxis.x, 1.0f);
    EXPECT_EQ(program().state.rotationAxis.y, 0.0f);
    EXPECT_EQ(program().state.rotationAxis.z, 0.0f);
    EXPECT_EQ(program().state.rotationAngle, 90.0f);
    EXPECT_EQ(program().state.rotationCount, 1.0f);
    EXPECT_EQ(Draws() - drawsBefore, 1);
    // C(0, 3, 0) turns towards z.
    EXPECT_EQ(At(2).z, 3.0f);
    EXPECT_EQ(Panel(), PanelWith({QStringLiteral("回転移動( 1, 0, 0)  90°")}));
}

TEST_F(RotationWindowTest, AngleZeroThreeTimesShowsTheMessageThriceAndDrawsNothing)
{
    UseTriangle();
    boxes.AcceptOkBoxes();
    const QImage canvas = Canvas();
    const int drawsBefore = Draws();
    Run("optZjiku", QStringLiteral("0"), QStringLiteral("3"));

    // Every one of the three steps is refused with a box of its own; the first refusal does not
    // end the run.
    EXPECT_EQ(boxes.texts(), QStringList({ToQString(msg::kZeroAngle), ToQString(msg::kZeroAngle), ToQString(msg::kZeroAngle)}));
    EXPECT_EQ(Draws(), drawsBefore);
    EXPECT_EQ(Canvas(), canvas);
    // The entries are stored even though no step succeeded, so angle 0 and count 3 are what
    // remains in the state.
    EXPECT_EQ(program().state.rotationAngle, 0.0f);
    EXPECT_EQ(program().state.rotationCount, 3.0f);
}

TEST_F(RotationWindowTest, NegativeAngleWithFullWidthDigitsIsReportedWithOneBlank)
{
    UseTriangle();
    Run("optZjiku", QStringLiteral("－３０"), QStringLiteral("２"));
    EXPECT_EQ(program().state.rotationAngle, -30.0f);
    EXPECT_EQ(program().state.rotationCount, 2.0f);
    // The panel puts one blank before the angle and a positive number brings a second one for its
    // sign: 90 is reported after two blanks, -30 after one.
    EXPECT_EQ(Panel(), PanelWith({QStringLiteral("回転移動( 0, 0, 1) -30°")}));
}

TEST_F(RotationWindowTest, CountThatDoesNotFitChangesNothing)
{
    UseTriangle();
    boxes.AcceptOkBoxes();
    const int drawsBefore = Draws();
    // 32768 is one more than the largest 16-bit integer, 32767, so the conversion of the count
    // overflows.
    Run("optXjiku", QStringLiteral("45"), QStringLiteral("32768"));

    EXPECT_EQ(boxes.texts(), QStringList({ToQString(msg::kOverflow)}));
    // Axis x and angle 45 would be valid by themselves, but one bad entry discards them all: the
    // state still has its starting angle 30, count 0 and axis z.
    EXPECT_EQ(program().state.rotationAngle, 30.0f);
    EXPECT_EQ(program().state.rotationCount, 0.0f);
    EXPECT_EQ(program().state.rotationAxis.z, 1.0f);
    EXPECT_EQ(Draws(), drawsBefore);
}

TEST_F(RotationWindowTest, EnterWalksFromAngleToCountToRun)
{
    Drive<RotationWindow>(&MainWindow::OpenRotation, [&](RotationWindow& d) {
        auto* angle = Child<QLineEdit>(d, "txtAngle");
        angle->setFocus();
        // Getting the focus selects the whole text, blank included, so typing replaces the old
        // angle.
        EXPECT_EQ(angle->selectedText(), QStringLiteral(" 30"));
        PressEnter(angle);
        EXPECT_EQ(d.focusWidget(), Child<QLineEdit>(d, "txtRCount"));
        PressEnter(Child<QLineEdit>(d, "txtRCount"));
        EXPECT_EQ(d.focusWidget(), Child<QPushButton>(d, "cmdOK"));
    });
}

} // namespace
