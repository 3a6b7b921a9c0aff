// SPDX-License-Identifier: GPL-3.0-or-later
// The continuous-transformation dialog (定数設定), driven through the real main window.
#include "DialogFixture.h"

#include "core/model/Messages.h"
#include "core/model/Transformations.h"
#include "platform/core/QtText.h"
#include "platform/ui/Palette.h"
#include "platform/ui/Yield.h"
#include "windows/TranslationWindow.h"
#include "windows/ContinuousWindow.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// Types into the continuous-transformation dialog, presses its buttons and labels, and checks the
// effect on the stored state, the figure, the report panel and the number of drawings. A test
// hands Open a lambda that runs while the dialog is up; what outlives the dialog is checked once
// Open has returned. Tests that run commands call UseTriangle first, so vertex 1 starts at x = 2
// and its moves can be worked out by hand. Expected figures and PanelPlus images are taken before
// the run, because they start from the live program or panel.
const QString kRotationStart = QStringLiteral("回転移動( 0, 0, 1)  30°");
const QString kScalingStart = QStringLiteral("拡大縮小( .8, .8, .8)");
const QString kTranslationStart = QStringLiteral("平行移動( 1, 0, 0)");

// The fifteen fields in the order of their state fields.
const char* const kFields[] = {"txtNrepeat", "Text1", "Text2", "Text3", "Text4", "Text5",
                               "Text6", "txtRAngle", "Text7", "Text8", "Text9", "TextA",
                               "TextB", "TextC"};

// Open fixes the dialog class and its opener for Drive; Run goes through Open for the tests that
// change just the command string and the pass count.
class ContinuousWindowTest : public DialogFixture {
protected:
    void Open(const std::function<void(ContinuousWindow&)>& action)
    {
        Drive<ContinuousWindow>(&MainWindow::OpenContinuous, action);
    }

    // One run with the given command string and passes, other fields as loaded.
    void Run(const QString& command, const QString& passes)
    {
        Open([&](ContinuousWindow& d) {
            Type(Child<QLineEdit>(d, "txtCMD"), command);
            Type(Child<QLineEdit>(d, "txtNrepeat"), passes);
            // Pressed last, because the run takes its values from the boxes as they stand at this
            // moment.
            Click(Child<QPushButton>(d, "cmdOK"));
        });
    }
};

TEST_F(ContinuousWindowTest, FirstOpeningShowsTheStartValues)
{
    // Differs from the default on purpose: finding RS in the state below shows that opening the
    // dialog resets the stored string too, not just the box.
    program().state.commands = u"xyz";
    Open([&](ContinuousWindow& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("定数設定"));
        EXPECT_EQ(d.size(), QSize(305, 376));
        EXPECT_EQ(d.pos(), main->pos());
        // A number that is not negative has a blank in front, and a fraction has no zero before
        // the point: 1 reads " 1" and 0.8 reads " .8". The order is that of kFields.
        const char* expected[] = {" 1", " 1", " 0", " 0", " 0", " 0", " 1", " 30",
                                  " .8", " .8", " .8", " 1", " 0", " 0"};
        for (size_t i = 0; i < std::size(kFields); ++i)
            EXPECT_EQ(Child<QLineEdit>(d, kFields[i])->text(), QString::fromLatin1(expected[i])) << kFields[i];
        EXPECT_EQ(Child<QLineEdit>(d, "txtCMD")->text(), QStringLiteral("RS"));
        EXPECT_EQ(ToQString(program().state.commands), QStringLiteral("RS"));
        EXPECT_EQ(d.CoordinateLabel(0)->text(), QStringLiteral("ｘ"));
        // Index 10 showing ｙ while index 0 shows ｘ fits letters that repeat every three labels: 10
        // mod 3 is 1, the second letter.
        EXPECT_EQ(d.CoordinateLabel(10)->text(), QStringLiteral("ｙ"));
        EXPECT_EQ(d.CoordinateLabel(8)->geometry().topLeft(), QPoint(96, 80));
        EXPECT_EQ(Child<QLabel>(d, "lblCMDTaisho")->text(), QStringLiteral("対称移動  [ Ｉ ]"));
    });
}

TEST_F(ContinuousWindowTest, GroupLabelsCarryTheirColours)
{
    struct Look {
        const char* label;
        QRgb back;
        QRgb fore;
    };
    // White text is fixed for the first five labels; the last three are compared with the system's
    // window text colour, looked up at run time, so the test holds under other desktop colours.
    const Look looks[] = {
        {"lblIdouL", qRgb(0, 0x80, 0), qRgb(0xFF, 0xFF, 0xFF)},
        {"Label5", qRgb(0x80, 0, 0), qRgb(0xFF, 0xFF, 0xFF)},
        {"lblRotateL", qRgb(0, 0x80, 0x80), qRgb(0xFF, 0xFF, 0xFF)},
        {"lblScaleL", qRgb(0x80, 0x80, 0), qRgb(0xFF, 0xFF, 0xFF)},
        {"Label2", qRgb(0, 0x40, 0x40), qRgb(0xFF, 0xFF, 0xFF)},
        {"Label4_0", qRgb(0xFF, 0, 0xFF), rt::ColourFromNumber(rt::kSysWindowText).rgb()},
        {"Label4_11", qRgb(0xFF, 0, 0xFF), rt::ColourFromNumber(rt::kSysWindowText).rgb()},
        {"lblCmdS", qRgb(0xFF, 0xFF, 0xFF), rt::ColourFromNumber(rt::kSysWindowText).rgb()},
    };
    Open([&](ContinuousWindow& d) {
        EXPECT_EQ(d.palette().color(QPalette::Window).rgb(), qRgb(0xFF, 0xFF, 0xFF));
        for (const Look& look : looks) {
            auto* label = Child<QLabel>(d, look.label);
            // A palette colour alone is not enough: Qt paints the Window colour behind a label
            // only when autoFillBackground is on.
            EXPECT_TRUE(label->autoFillBackground()) << look.label;
            EXPECT_EQ(label->palette().color(QPalette::Window).rgb(), look.back) << look.label;
            EXPECT_EQ(label->palette().color(QPalette::WindowText).rgb(), look.fore) << look.label;
        }
    });
}

TEST_F(ContinuousWindowTest, ClosingDropsWhatWasTypedAndTheNextOpeningStartsAfresh)
{
    // Neither value is confirmed with cmdOK; Drive closes the dialog after the lambda, so the
    // typed text has to be lost.
    Open([&](ContinuousWindow& d) {
        Type(Child<QLineEdit>(d, "txtRAngle"), QStringLiteral("45"));
        Type(Child<QLineEdit>(d, "txtCMD"), QStringLiteral("TTI"));
    });
    // A deferred deletion waits in the event queue, so it is delivered here by hand; otherwise the
    // search below could still find the closed dialog.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(main->findChildren<ContinuousWindow*>().isEmpty()) << "the dialog is discarded when closed";
    // Moves the main window so that the second opening shows whether the dialog's position is
    // taken anew or kept from the first.
    main->move(main->pos() + QPoint(25, 10));
    Open([&](ContinuousWindow& d) {
        EXPECT_EQ(d.pos(), main->pos());
        EXPECT_EQ(Child<QLineEdit>(d, "txtRAngle")->text(), QStringLiteral(" 30"));
        EXPECT_EQ(Child<QLineEdit>(d, "txtCMD")->text(), QStringLiteral("RS"));
    });
}

TEST_F(ContinuousWindowTest, OpeningAfterATranslationShowsItsVector)
{
    // Distance 2 along the y axis should be stored as the vector (0, 2, 0), which replaces the
    // start vector (1, 0, 0) in the next dialog.
    Drive<TranslationWindow>(&MainWindow::OpenTranslation, [&](TranslationWindow& d) {
        Click(Child<QRadioButton>(d, "optYjiku"));
        Type(Child<QLineEdit>(d, "txtKyori"), QStringLiteral("2"));
        Click(Child<QPushButton>(d, "cmdOK"));
    });
    Open([&](ContinuousWindow& d) {
        EXPECT_EQ(Child<QLineEdit>(d, "Text1")->text(), QStringLiteral(" 0"));
        EXPECT_EQ(Child<QLineEdit>(d, "Text2")->text(), QStringLiteral(" 2"));
        EXPECT_EQ(Child<QLineEdit>(d, "Text3")->text(), QStringLiteral(" 0"));
    });
}

TEST_F(ContinuousWindowTest, RunCopiesEveryFieldIntoTheState)
{
    UseTriangle();
    Open([&](ContinuousWindow& d) {
        // In kFields order. The thirteen values after the pass count differ from one another, so
        // two swapped parameters would be noticed.
        const char* typed[] = {"2", "1", "2", "3", "4", "5", "6", "-15", "7", "8", "9",
                               "10", "11", "12"};
        for (size_t i = 0; i < std::size(kFields); ++i)
            Type(Child<QLineEdit>(d, kFields[i]), QString::fromLatin1(typed[i]));
        // Neither x nor y is a command letter, so the run stores its fields and leaves the figure
        // alone.
        Type(Child<QLineEdit>(d, "txtCMD"), QStringLiteral("x y"));
        Click(Child<QPushButton>(d, "cmdOK"));
        // After a run the command box has the focus with its text selected, so that typing the
        // next command string replaces the old one.
        EXPECT_EQ(d.focusWidget(), Child<QLineEdit>(d, "txtCMD"));
        EXPECT_EQ(Child<QLineEdit>(d, "txtCMD")->selectedText(), QStringLiteral("x y"));
    });
    const ProgramState& s = program().state;
    EXPECT_EQ(ToQString(s.commands), QStringLiteral("x y"));
    EXPECT_EQ(s.passes, 2);
    EXPECT_TRUE(s.translation.x == 1 && s.translation.y == 2 && s.translation.z == 3);
    EXPECT_TRUE(s.rotationAxis.x == 4 && s.rotationAxis.y == 5 && s.rotationAxis.z == 6);
    EXPECT_EQ(s.rotationAngle, -15.0f);
    EXPECT_TRUE(s.scaleFactors.x == 7 && s.scaleFactors.y == 8 && s.scaleFactors.z == 9);
    EXPECT_TRUE(s.reflectionAxis.x == 10 && s.reflectionAxis.y == 11 && s.reflectionAxis.z == 12);
    EXPECT_TRUE(SameVertex(At(1), Vertex{2, 0, 0})) << "no command letter, nothing moves";
}

// The figure as RS with the start parameters leaves it: a turn of 30 degrees about z, then 0.8.
Program TurnedAndScaled(const Program& from)
{
    // Works on a copy, so the program under test stays as it was. Call it before the run;
    // afterwards it would turn and scale the figure a second time.
    Program expected = from;
    // Same order as the letters R and S. SameVertex compares floats with ==, so even a rounding
    // difference from another order could fail the tests. For vertex 1, x goes from 2 to about
    // 1.73 and then to about 1.39.
    RotateAboutAxis(expected, 30, Triple{0, 0, 1});
    Scale(expected);
    return expected;
}

TEST_F(ContinuousWindowTest, RsOncePrintsTheRotationLineAndUnderItTheScalingLine)
{
    UseTriangle();
    const Program expected = TurnedAndScaled(program());
    const int drawsBefore = Draws();
    Run(QStringLiteral("RS"), QStringLiteral("1"));
    // One drawing for two letters: the figure is drawn once for the pass, not after each command.
    EXPECT_EQ(Draws() - drawsBefore, 1);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(SameVertex(At(i), expected.figure.vertices[i])) << i;
    EXPECT_EQ(Panel(), PanelWith({kRotationStart, kScalingStart}));
}

TEST_F(ContinuousWindowTest, LowerCaseLettersRunLikeUpperCaseButPrintNoLine)
{
    UseTriangle();
    const Program expected = TurnedAndScaled(program());
    const int drawsBefore = Draws();
    Run(QStringLiteral("rs"), QStringLiteral("1"));
    EXPECT_EQ(Draws() - drawsBefore, 1);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(SameVertex(At(i), expected.figure.vertices[i])) << i;
    // The drawing empties the panel, and with lower-case letters no report line follows, so a
    // cleared panel is what remains.
    EXPECT_EQ(Panel(), PanelWith({}));
}

TEST_F(ContinuousWindowTest, TripleTranslationPrintsOneLine)
{
    UseTriangle();
    const int drawsBefore = Draws();
    Run(QStringLiteral("TTT"), QStringLiteral("1"));
    EXPECT_EQ(Draws() - drawsBefore, 1);
    // Three steps of the start vector (1, 0, 0) take x from 2 to 5, although the panel names the
    // translation just once.
    EXPECT_EQ(At(1).x, 5.0f);
    EXPECT_EQ(Panel(), PanelWith({kTranslationStart}));
}

TEST_F(ContinuousWindowTest, NoPassMovesNothingYetPrintsTheLinesBelowTheEarlierText)
{
    UseTriangle();
    // Puts text on the panel first. Without a drawing nothing clears it, so the report lines have
    // to appear beneath it.
    main->ShowLoadedName(QStringLiteral("三角形"));
    // Built from the panel as it is now, hence before the run; afterwards the lines would be
    // counted twice.
    const QImage expected = PanelPlus({kRotationStart, kScalingStart});
    const QImage canvas = Canvas();
    const int drawsBefore = Draws();
    Run(QStringLiteral("RS"), QStringLiteral("0"));
    EXPECT_EQ(Draws(), drawsBefore);
    EXPECT_EQ(Canvas(), canvas);
    EXPECT_TRUE(SameVertex(At(1), Vertex{2, 0, 0}));
    EXPECT_EQ(Panel(), expected);
}

// The first refusal is told, then the question whether to go on (はい here): the classic
// program told the refusal of every pass.
TEST_F(ContinuousWindowTest, TranslationThenRefusedRotationDrawsNothing)
{
    UseTriangle();
    // One OK for the refusal of the zero angle and one Yes for the question that follows. The
    // second pass is refused as well but asks for no further answer.
    boxes.Answer(rt::IdOk).Answer(rt::IdYes);
    const QImage expected = PanelPlus({kTranslationStart, QStringLiteral("回転移動( 0, 0, 1)  0°")});
    const int drawsBefore = Draws();
    Open([&](ContinuousWindow& d) {
        Type(Child<QLineEdit>(d, "txtCMD"), QStringLiteral("TR"));
        Type(Child<QLineEdit>(d, "txtRAngle"), QStringLiteral("0"));
        Type(Child<QLineEdit>(d, "txtNrepeat"), QStringLiteral("2"));
        Click(Child<QPushButton>(d, "cmdOK"));
    });
    EXPECT_EQ(boxes.texts(), QStringList({ToQString(msg::kZeroAngle), ToQString(msg::kContinueAfterRefusal)}));
    // A pass with a refused command is not drawn, even though its translation has already moved
    // the figure.
    EXPECT_EQ(Draws(), drawsBefore);
    // Both passes translate before the rotation is refused: 2 + 1 + 1 = 4.
    EXPECT_EQ(At(1).x, 4.0f) << "the translations were carried out";
    EXPECT_EQ(Panel(), expected);
}

// The continuous run used to go on after an overflow, with one box for each remaining pass.
TEST_F(ContinuousWindowTest, AnOverflowEndsTheRunWithOneBoxAndNoReportLines)
{
    UseTriangle();
    // With a factor of 10 the largest coordinate, 3, becomes 3E38 after 38 passes, still below the
    // float limit of about 3.4E38. The 39th pass would need 3E39 and overflows.
    program().figure.vertices[1] = {1, 2, 3};
    boxes.AcceptOkBoxes();
    const int drawsBefore = Draws();
    Open([&](ContinuousWindow& d) {
        Type(Child<QLineEdit>(d, "txtCMD"), QStringLiteral("S"));
        for (const char* factor : {"Text7", "Text8", "Text9"})
            Type(Child<QLineEdit>(d, factor), QStringLiteral("10"));
        // Far more passes than can succeed, so that a run which went on after the overflow would
        // show further boxes.
        Type(Child<QLineEdit>(d, "txtNrepeat"), QStringLiteral("100"));
        Click(Child<QPushButton>(d, "cmdOK"));
    });
    EXPECT_EQ(boxes.texts(), QStringList{ToQString(msg::kOverflow)});
    // The 38 passes that fit are drawn; the one that overflows is not.
    EXPECT_EQ(Draws() - drawsBefore, 38);
    // Multiplied step by step in float, as the run does it, so that the rounding agrees; the
    // literal 3E38 might differ in its last bits.
    float z = 3;
    for (int i = 0; i < 38; ++i)
        z *= 10;
    EXPECT_EQ(At(1).z, z) << "as after the 38th step";
    EXPECT_EQ(Panel(), PanelWith({})) << "the last drawing emptied the panel; no line followed";
}

TEST_F(ContinuousWindowTest, LabelClicksAppendTheirLettersWithoutMovingTheFocus)
{
    Open([&](ContinuousWindow& d) {
        auto* passes = Child<QLineEdit>(d, "txtNrepeat");
        // Gives the focus to a box other than txtCMD, so the check further down can tell whether a
        // label click moves it.
        passes->setFocus();
        Click(Child<QLabel>(d, "lblCmdR"));
        EXPECT_EQ(Child<QLineEdit>(d, "txtCMD")->text(), QStringLiteral("RSR"));
        Click(Child<QLabel>(d, "lblCmdI"));
        EXPECT_EQ(Child<QLineEdit>(d, "txtCMD")->text(), QStringLiteral("RSRT"));
        EXPECT_EQ(d.focusWidget(), passes);
        Click(Child<QLabel>(d, "lblCMDTaisho"));
        Click(Child<QLabel>(d, "lblCmdS"));
        EXPECT_EQ(Child<QLineEdit>(d, "txtCMD")->text(), QStringLiteral("RSRTIS"));
    });
}

TEST_F(ContinuousWindowTest, EnterLoopsOverTheParametersAndLeadsPassesAndCommandToRun)
{
    // Text1 stands at both ends, so the last step checks the way back from TextC to the first box.
    const char* loop[] = {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "txtRAngle",
                          "Text7", "Text8", "Text9", "TextA", "TextB", "TextC", "Text1"};
    Open([&](ContinuousWindow& d) {
        Child<QLineEdit>(d, loop[0])->setFocus();
        // Stops one short of the end because the body reads loop[i + 1]: fourteen entries give
        // thirteen presses.
        for (size_t i = 0; i + 1 < std::size(loop); ++i) {
            PressEnter(Child<QLineEdit>(d, loop[i]));
            EXPECT_EQ(d.focusWidget(), Child<QLineEdit>(d, loop[i + 1])) << "after " << loop[i];
        }
        // Arriving by Enter selects the whole text, leading blank included.
        EXPECT_EQ(Child<QLineEdit>(d, "Text1")->selectedText(), QStringLiteral(" 1"));
        PressEnter(Child<QLineEdit>(d, "txtNrepeat"));
        EXPECT_EQ(d.focusWidget(), Child<QPushButton>(d, "cmdOK"));
        PressEnter(Child<QLineEdit>(d, "txtCMD"));
        EXPECT_EQ(d.focusWidget(), Child<QPushButton>(d, "cmdOK"));
        EXPECT_EQ(Child<QLineEdit>(d, "TextC")->text(), QStringLiteral(" 0")) << "Enter types nothing";
    });
}

TEST_F(ContinuousWindowTest, FullWidthFieldsAreReadAsTheirValues)
{
    UseTriangle();
    Open([&](ContinuousWindow& d) {
        // Type delivers a full-width digit as committed input-method text, not as a key press.
        Type(Child<QLineEdit>(d, "Text1"), QStringLiteral("２"));
        Type(Child<QLineEdit>(d, "txtNrepeat"), QStringLiteral("３"));
        Type(Child<QLineEdit>(d, "txtCMD"), QStringLiteral("T"));
        Click(Child<QPushButton>(d, "cmdOK"));
    });
    EXPECT_EQ(program().state.translation.x, 2.0f);
    EXPECT_EQ(program().state.passes, 3);
    // Three passes of 2 each: 2 + 3 * 2 = 8.
    EXPECT_EQ(At(1).x, 8.0f);
}

TEST_F(ContinuousWindowTest, NumberThatDoesNotFitStoresNothing)
{
    UseTriangle();
    boxes.AcceptOkBoxes();
    const int drawsBefore = Draws();
    Open([&](ContinuousWindow& d) {
        Type(Child<QLineEdit>(d, "Text1"), QStringLiteral("5"));
        Type(Child<QLineEdit>(d, "txtCMD"), QStringLiteral("T"));
        // The other typed values are valid, so translation and commands would change if fields
        // were stored one by one before the bad number was met.
        Type(Child<QLineEdit>(d, "txtNrepeat"), QStringLiteral("40000"));
        Click(Child<QPushButton>(d, "cmdOK"));
        // Corrects the pass count, so that the second refusal can come only from TextB, whose
        // -1E39 lies outside the float range.
        Type(Child<QLineEdit>(d, "txtNrepeat"), QStringLiteral("1"));
        Type(Child<QLineEdit>(d, "TextB"), QStringLiteral("-1E39"));
        Click(Child<QPushButton>(d, "cmdOK"));
    });
    EXPECT_EQ(boxes.texts(), QStringList({ToQString(msg::kOverflow), ToQString(msg::kOverflow)}));
    // Still the start value, not the typed 5: a number that does not fit keeps the whole set of
    // fields out of the state.
    EXPECT_EQ(program().state.translation.x, 1.0f);
    EXPECT_EQ(ToQString(program().state.commands), QStringLiteral("RS"));
    EXPECT_EQ(program().state.passes, 1);
    EXPECT_EQ(Draws(), drawsBefore);
}

TEST_F(ContinuousWindowTest, SecondRunPressWhileDrawingIsIgnored)
{
    UseTriangle();
    const int drawsBefore = Draws();
    // Declared outside the lambda because it is checked after the dialog has closed.
    std::shared_ptr<bool> pressed;
    Open([&](ContinuousWindow& d) {
        auto* run = Child<QPushButton>(d, "cmdOK");
        Type(Child<QLineEdit>(d, "txtCMD"), QStringLiteral("T"));
        Type(Child<QLineEdit>(d, "txtNrepeat"), QStringLiteral("2"));
        // Has to be armed before the click below, which returns only when the run is over.
        pressed = WhileDrawing([run] { QTest::mouseClick(run, Qt::LeftButton); });
        Click(run);
        EXPECT_FALSE(d.running());
    });
    // Without this the test would also pass if the second press had never happened.
    ASSERT_TRUE(*pressed);
    // Two passes, two drawings; a second run started by the extra press would have added more and
    // moved x beyond 4.
    EXPECT_EQ(Draws() - drawsBefore, 2);
    EXPECT_EQ(At(1).x, 4.0f);
    EXPECT_EQ(Panel(), PanelWith({kTranslationStart}));
    EXPECT_EQ(rt::CurrentMousePointer(), rt::PointerDefault);
}

TEST_F(ContinuousWindowTest, CloseWhileDrawingDiscardsTheDialogOnlyAfterTheRun)
{
    UseTriangle();
    const int drawsBefore = Draws();
    std::shared_ptr<bool> closed;
    Open([&](ContinuousWindow& d) {
        Type(Child<QLineEdit>(d, "txtNrepeat"), QStringLiteral("3"));
        auto* close = Child<QPushButton>(d, "Command1");
        closed = WhileDrawing([close] { QTest::mouseClick(close, Qt::LeftButton); });
        Click(Child<QPushButton>(d, "cmdOK"));
        // The dialog is hidden by now but must still exist, since this line, like the rest of the
        // run, uses the object.
        EXPECT_FALSE(d.isVisible());
    });
    ASSERT_TRUE(*closed);
    // Closing does not cut the run short: the three passes are drawn and the report lines still
    // follow.
    EXPECT_EQ(Draws() - drawsBefore, 3);
    EXPECT_EQ(Panel(), PanelWith({kRotationStart, kScalingStart}));
    EXPECT_EQ(rt::CurrentMousePointer(), rt::PointerDefault);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(main->findChildren<ContinuousWindow*>().isEmpty());
}

} // namespace
