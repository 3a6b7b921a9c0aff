// SPDX-License-Identifier: GPL-3.0-or-later
// The translation dialog, driven through the real main window.
#include "DialogFixture.h"

#include "core/display/ReportPanel.h"
#include "core/model/Messages.h"
#include "platform/core/QtText.h"
#include "platform/ui/Yield.h"
#include "support/DecimalCommaLocale.h"
#include "windows/TranslationWindow.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// Opens the translation dialog from a real main window, works it with clicks and keys, then
// compares what a run left in the program's state, the vertices, the canvas, the report panel and
// the message boxes. Drive hands the open dialog to a lambda, so checks on its widgets stand
// inside the lambda. The dialog object outlives its closing, and several tests open it again to
// see what it kept. Where steps are counted, Draws() is read after UseTriangle has set the figure,
// so the difference is the run's own drawing.
class TranslationWindowTest : public DialogFixture {
protected:
    // One press of 実行 with the given direction button, distance and count.
    void Run(const char* direction, const QString& distance, const QString& count)
    {
        // The direction comes first because clicking it moves the focus into the distance box;
        // both numbers are in place before 実行 is clicked.
        Drive<TranslationWindow>(&MainWindow::OpenTranslation, [&](TranslationWindow& d) {
            Click(Child<QRadioButton>(d, direction));
            Type(Child<QLineEdit>(d, "txtKyori"), distance);
            Type(Child<QLineEdit>(d, "txtICount"), count);
            Click(Child<QPushButton>(d, "cmdOK"));
        });
    }
};

TEST_F(TranslationWindowTest, FirstOpeningShowsTheDesignAtTheMainWindowsCorner)
{
    Drive<TranslationWindow>(&MainWindow::OpenTranslation, [&](TranslationWindow& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("平行移動"));
        EXPECT_EQ(d.size(), QSize(305, 376));
        EXPECT_EQ(d.pos(), main->pos());
        EXPECT_TRUE(Child<QRadioButton>(d, "optXjiku")->isChecked());
        EXPECT_EQ(Child<QRadioButton>(d, "optYjiku")->text(), QStringLiteral("ｙ軸方向"));
        // direction() numbers the axes x, y, z as 0, 1, 2; the tests below meet the 1 and the 2.
        EXPECT_EQ(d.direction(), 0);
        EXPECT_EQ(Child<QLineEdit>(d, "txtKyori")->text(), QStringLiteral("1"));
        EXPECT_EQ(Child<QLineEdit>(d, "txtICount")->text(), QStringLiteral("1"));
        EXPECT_EQ(Child<QPushButton>(d, "cmdOK")->geometry(), QRect(176, 144, 89, 65));
        EXPECT_EQ(Child<QPushButton>(d, "btnClose")->text(), QStringLiteral("閉じる"));
    });
    // After closing, the dialog is still a child of the main window: it was hidden, not destroyed,
    // and so can keep its entries for the next opening.
    EXPECT_NE(main->findChild<TranslationWindow*>(), nullptr);
}

TEST_F(TranslationWindowTest, SecondOpeningShowsWhatWasLeftWhereItFirstOpened)
{
    QPoint firstPlace;
    Drive<TranslationWindow>(&MainWindow::OpenTranslation, [&](TranslationWindow& d) {
        firstPlace = d.pos();
        Click(Child<QRadioButton>(d, "optZjiku"));
        Type(Child<QLineEdit>(d, "txtKyori"), QStringLiteral("5"));
        // 実行 is not pressed, so what the second opening shows must come from the dialog itself and
        // not from the numbers of a run.
        Type(Child<QLineEdit>(d, "txtICount"), QStringLiteral("4"));
    });
    // The main window moves between the openings, so a dialog placed at its corner again would
    // miss firstPlace by 40 and 30 pixels.
    main->move(main->pos() + QPoint(40, 30));
    Drive<TranslationWindow>(&MainWindow::OpenTranslation, [&](TranslationWindow& d) {
        EXPECT_EQ(d.pos(), firstPlace);
        EXPECT_TRUE(Child<QRadioButton>(d, "optZjiku")->isChecked());
        EXPECT_EQ(d.direction(), 2);
        EXPECT_EQ(Child<QLineEdit>(d, "txtKyori")->text(), QStringLiteral("5"));
        EXPECT_EQ(Child<QLineEdit>(d, "txtICount")->text(), QStringLiteral("4"));
    });
}

TEST_F(TranslationWindowTest, TitleBarCloseHidesLikeTheCloseButton)
{
    TranslationWindow* first = nullptr;
    Drive<TranslationWindow>(&MainWindow::OpenTranslation, [&](TranslationWindow& d) {
        first = &d;
        Click(Child<QRadioButton>(d, "optYjiku"));
        Type(Child<QLineEdit>(d, "txtKyori"), QStringLiteral("7"));
        // close() sends the same close event as the title bar's button, without going through 閉じる.
        d.close();
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(main->findChild<TranslationWindow*>(), first);
    Drive<TranslationWindow>(&MainWindow::OpenTranslation, [&](TranslationWindow& d) {
        EXPECT_EQ(&d, first);
        EXPECT_EQ(Child<QLineEdit>(d, "txtKyori")->text(), QStringLiteral("7"));
        EXPECT_TRUE(Child<QRadioButton>(d, "optYjiku")->isChecked());
        EXPECT_EQ(d.direction(), 1);
    });
}

TEST_F(TranslationWindowTest, DirectionYDistanceTwoThreeTimesDrawsThriceAndReportsOnce)
{
    UseTriangle();
    const int drawsBefore = Draws();
    Run("optYjiku", QStringLiteral("2"), QStringLiteral("3"));

    // The state keeps the vector of a single step and the count beside it, so y is 2 here and not
    // the total of 6.
    const Triple k = program().state.translation;
    EXPECT_EQ(k.x, 0.0f);
    EXPECT_EQ(k.y, 2.0f);
    EXPECT_EQ(k.z, 0.0f);
    EXPECT_EQ(program().state.translationCount, 3.0f);
    EXPECT_EQ(Draws() - drawsBefore, 3);
    EXPECT_TRUE(SameVertex(At(0), Vertex{0, 6, 0}));
    EXPECT_TRUE(SameVertex(At(1), Vertex{2, 6, 0}));
    // Three steps of 2 add 6 to y: C goes from (0, 3, 0) to (0, 9, 0).
    EXPECT_TRUE(SameVertex(At(2), Vertex{0, 9, 0}));
    EXPECT_EQ(Panel(), PanelWith({QStringLiteral("平行移動( 0, 2, 0)")}));
    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_EQ(rt::CurrentMousePointer(), rt::PointerDefault);
}

TEST_F(TranslationWindowTest, DistanceZeroTwiceShowsTheMessageTwiceAndDrawsNothing)
{
    UseTriangle();
    boxes.AcceptOkBoxes();
    const QImage canvas = Canvas();
    const QImage panel = Panel();
    const int drawsBefore = Draws();
    Run("optXjiku", QStringLiteral("0"), QStringLiteral("2"));

    // The zero vector is refused once for each of the two steps, so the count decides how many
    // boxes appear.
    EXPECT_EQ(boxes.texts(), QStringList({ToQString(msg::kZeroTranslation), ToQString(msg::kZeroTranslation)}));
    EXPECT_EQ(Draws(), drawsBefore);
    EXPECT_EQ(Canvas(), canvas);
    EXPECT_EQ(Panel(), panel);
    EXPECT_TRUE(SameVertex(At(1), Vertex{2, 0, 0}));
}

struct CountCase {
    const char* name;
    const char* typed;
    int steps;
};

class TranslationCount : public TranslationWindowTest, public ::testing::WithParamInterface<CountCase> {};

// 2.5 gives 2 and 3.5 gives 4, as a half goes to the even neighbour; rounding halves up would give
// 3 for the first, and cutting off would give 3 for the second. 0, -1 and a text without a number
// run no step and show no box.
TEST_P(TranslationCount, CountIsRoundedToEvenAndNothingRunsBelowOne)
{
    UseTriangle();
    const int drawsBefore = Draws();
    Run("optXjiku", QStringLiteral("1"), QString::fromUtf8(GetParam().typed));
    EXPECT_EQ(Draws() - drawsBefore, GetParam().steps);
    EXPECT_EQ(At(1).x, 2.0f + static_cast<float>(GetParam().steps));
    EXPECT_TRUE(boxes.shown().isEmpty());
}

// GoogleTest builds the test names from name, which may hold only letters, digits and underscores;
// hence MinusOne and not the typed text.
INSTANTIATE_TEST_SUITE_P(Counts, TranslationCount,
                         ::testing::Values(CountCase{"TwoAndAHalf", "2.5", 2},
                                           CountCase{"ThreeAndAHalf", "3.5", 4},
                                           CountCase{"Zero", "0", 0}, CountCase{"MinusOne", "-1", 0},
                                           CountCase{"NoNumber", "abc", 0},
                                           CountCase{"FullWidthThree", "３", 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TranslationWindowTest, FullWidthDistanceMovesByItsValue)
{
    UseTriangle();
    Run("optXjiku", QStringLiteral("２"), QStringLiteral("1"));
    EXPECT_EQ(program().state.translation.x, 2.0f);
    EXPECT_EQ(At(1).x, 4.0f);
    // The full-width ２ is reported as a plain 2: the text is made from the number read, not from
    // what was typed.
    EXPECT_EQ(Panel(), PanelWith({QStringLiteral("平行移動( 2, 0, 0)")}));
}

// Regression: under a decimal-comma locale every typed number read as 0, so 回数 "1" ran
// nothing and a distance of 0.5 was refused as a zero translation.
TEST_F(TranslationWindowTest, TypedNumbersReadTheSameUnderADecimalCommaLocale)
{
    UseTriangle();
    const DecimalCommaLocale locale;
    // Without the decimal comma in force the checks below would prove nothing about it, so the
    // test stops here with the reason.
    ASSERT_TRUE(locale.active()) << locale.why();
    const int drawsBefore = Draws();
    Run("optYjiku", QStringLiteral("0.5"), QStringLiteral("1"));
    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_EQ(program().state.translation.y, 0.5f);
    EXPECT_EQ(program().state.translationCount, 1.0f);
    EXPECT_EQ(Draws() - drawsBefore, 1);
    EXPECT_TRUE(SameVertex(At(2), Vertex{0, 3.5f, 0}));
    // The report writes one half as .5, with a point in spite of the locale and no zero before it.
    EXPECT_EQ(Panel(), PanelWith({QStringLiteral("平行移動( 0, .5, 0)")}));
}

struct OverflowCase {
    const char* name;
    const char* distance;
    const char* count;
};

class TranslationOverflow : public TranslationWindowTest, public ::testing::WithParamInterface<OverflowCase> {};

// 1E39 lies beyond the largest float, about 3.4E38, and is refused in either box. 40000 would fit
// a float but not a 16-bit integer, which ends at 32767. In the count cases the distance of 1 is
// good by itself, yet it is not stored either: both numbers must fit before the state changes.
TEST_P(TranslationOverflow, NumberThatDoesNotFitChangesNothing)
{
    UseTriangle();
    boxes.AcceptOkBoxes();
    const ProgramState before = program().state;
    const int drawsBefore = Draws();
    Run("optYjiku", QString::fromUtf8(GetParam().distance), QString::fromUtf8(GetParam().count));

    // One box comes for the whole run, not one for each step as with the zero distance. The
    // assertion also guards the indexing below.
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown()[0].text, ToQString(msg::kOverflow));
    EXPECT_EQ(boxes.shown()[0].style, 48);
    EXPECT_EQ(program().state.translation.x, before.translation.x);
    EXPECT_EQ(program().state.translation.y, before.translation.y);
    EXPECT_EQ(program().state.translationCount, before.translationCount);
    EXPECT_EQ(Draws(), drawsBefore);
    EXPECT_TRUE(SameVertex(At(1), Vertex{2, 0, 0}));
}

INSTANTIATE_TEST_SUITE_P(Inputs, TranslationOverflow,
                         ::testing::Values(OverflowCase{"DistanceBeyondSingle", "1E39", "1"},
                                           OverflowCase{"CountBeyondInteger", "1", "40000"},
                                           OverflowCase{"CountBeyondSingle", "1", "1E39"},
                                           OverflowCase{"NegativeDistance", "-1E39", "1"},
                                           OverflowCase{"FullWidthCount", "1", "－４００００"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TranslationWindowTest, EnterWalksFromDistanceToCountToRun)
{
    UseTriangle();
    const int drawsBefore = Draws();
    Drive<TranslationWindow>(&MainWindow::OpenTranslation, [&](TranslationWindow& d) {
        auto* distance = Child<QLineEdit>(d, "txtKyori");
        auto* count = Child<QLineEdit>(d, "txtICount");
        auto* run = Child<QPushButton>(d, "cmdOK");
        Type(distance, QStringLiteral("3"));
        PressEnter(distance);
        EXPECT_EQ(d.focusWidget(), count);
        EXPECT_EQ(distance->text(), QStringLiteral("3"));
        EXPECT_EQ(count->selectedText(), count->text()) << "the box that gets the focus selects all";
        PressEnter(count);
        EXPECT_EQ(d.focusWidget(), run);
        EXPECT_EQ(Draws(), drawsBefore) << "Enter in a box runs nothing";
        PressEnter(run);
        EXPECT_EQ(Draws(), drawsBefore + 1);
        QTest::keyClick(run, Qt::Key_Escape);
        EXPECT_FALSE(d.isVisible()) << "Esc closes the dialog as 閉じる does";
    });
    EXPECT_EQ(At(1).x, 5.0f);
}

TEST_F(TranslationWindowTest, DirectionButtonPutsTheFocusIntoTheDistance)
{
    Drive<TranslationWindow>(&MainWindow::OpenTranslation, [&](TranslationWindow& d) {
        auto* distance = Child<QLineEdit>(d, "txtKyori");
        // The focus starts in the count box, so finding it in the distance later proves that the
        // button moved it.
        Child<QLineEdit>(d, "txtICount")->setFocus();
        Click(Child<QRadioButton>(d, "optYjiku"));
        EXPECT_EQ(d.direction(), 1);
        EXPECT_EQ(d.focusWidget(), distance);
        EXPECT_EQ(distance->selectedText(), QStringLiteral("1"));
    });
}

TEST_F(TranslationWindowTest, SecondRunPressWhileDrawingIsIgnored)
{
    UseTriangle();
    const int drawsBefore = Draws();
    std::shared_ptr<bool> pressed;
    Drive<TranslationWindow>(&MainWindow::OpenTranslation, [&](TranslationWindow& d) {
        auto* run = Child<QPushButton>(d, "cmdOK");
        Type(Child<QLineEdit>(d, "txtICount"), QStringLiteral("2"));
        // Must be set before the click on 実行: the second press comes from inside the run, while
        // the first click is still being handled.
        pressed = WhileDrawing([run] { QTest::mouseClick(run, Qt::LeftButton); });
        Click(run);
        // Two draws for a count of 2; a second run started by the inner press would have added its
        // own.
        EXPECT_EQ(Draws() - drawsBefore, 2);
        // The dialog still answers once the run is over.
        Click(run);
    });
    // If the inner press never came, the counts alone would still fit, so the flag is checked as
    // well.
    ASSERT_TRUE(*pressed);
    EXPECT_EQ(Draws() - drawsBefore, 4);
    EXPECT_EQ(At(1).x, 6.0f);
    EXPECT_EQ(Panel(), PanelWith({QStringLiteral("平行移動( 1, 0, 0)")}));
    EXPECT_EQ(rt::CurrentMousePointer(), rt::PointerDefault);
}

TEST_F(TranslationWindowTest, CloseWhileDrawingHidesAndTheRunGoesOnToItsEnd)
{
    UseTriangle();
    const int drawsBefore = Draws();
    std::shared_ptr<bool> closed;
    Drive<TranslationWindow>(&MainWindow::OpenTranslation, [&](TranslationWindow& d) {
        Type(Child<QLineEdit>(d, "txtICount"), QStringLiteral("3"));
        auto* close = Child<QPushButton>(d, "btnClose");
        closed = WhileDrawing([this, close] {
            QTest::mouseClick(close, Qt::LeftButton);
            // The main window answers again; opening the dialog while its run goes on does
            // nothing rather than showing it a second time.
            main->OpenTranslation();
        });
        Click(Child<QPushButton>(d, "cmdOK"));
        // The click returns when the run is over; a dialog still hidden here shows that
        // OpenTranslation during the run did not bring it back.
        EXPECT_FALSE(d.isVisible());
    });
    ASSERT_TRUE(*closed);
    // Closing does not cut the run short: all three steps are drawn and B goes from x = 2 to 5.
    EXPECT_EQ(Draws() - drawsBefore, 3);
    EXPECT_EQ(At(1).x, 5.0f);
    EXPECT_EQ(Panel(), PanelWith({QStringLiteral("平行移動( 1, 0, 0)")}));
    EXPECT_EQ(rt::CurrentMousePointer(), rt::PointerDefault);
    // It opens again with what was typed.
    Drive<TranslationWindow>(&MainWindow::OpenTranslation, [&](TranslationWindow& d) {
        EXPECT_EQ(Child<QLineEdit>(d, "txtICount")->text(), QStringLiteral("3"));
    });
}

} // namespace
