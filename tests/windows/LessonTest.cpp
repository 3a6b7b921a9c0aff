// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson record and the undo history, through the real main window: undo and redo give
// back the figure's bytes and the pictures pixel for pixel, one user action at a time; the
// record follows every drawing; the trace comes back on demand; a click inside a drawing merges
// into the running action.
#include "LessonFixture.h"
#include "MainWindowFixture.h"

#include "core/actions/FigureRuns.h"
#include "core/display/Axes.h"
#include "core/display/CanvasSetup.h"
#include "core/display/FigureDrawing.h"
#include "core/model/Messages.h"
#include "core/model/RecordTexts.h"
#include "platform/core/QtText.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Yield.h"
#include "support/DesktopCanvas.h"
#include "windows/ImageBox.h"
#include "windows/PositionTable.h"
#include "windows/RunDriver.h"
#include "windows/VertexEditorWindow.h"
#include "windows/RecordWindow.h"
#include "windows/ContinuousWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QTableView>

namespace {

using Lesson = LessonTest;

QWidget* ControlOf(const MainWindow& window, const char* name)
{
    return mainwindow::Control(window, name);
}

// The load, two translations and the rotation make four record entries, so one undo must leave
// three and the redo four again. Bytes, canvas and panel are each captured on both sides of the
// rotation, because the figure could come back right while a picture did not.
TEST_F(Lesson, UndoOfARotationGivesBackTheTranslatedBytesAndPictures)
{
    Load(QStringLiteral("線分.usd"), kSegmentFile);
    Translate("optXjiku", QStringLiteral("1"));
    Translate("optXjiku", QStringLiteral("1"));
    const QByteArray translated = SavedBytes();
    const QImage canvasTranslated = Canvas();
    const QImage panelTranslated = Panel();

    Rotate("optXjiku", QStringLiteral("90"));
    const QByteArray rotated = SavedBytes();
    const QImage canvasRotated = Canvas();
    const QImage panelRotated = Panel();
    // Unless the rotation visibly changed both the bytes and the canvas, an undo that did nothing
    // would pass the comparisons below.
    ASSERT_NE(rotated, translated);
    ASSERT_NE(canvasRotated, canvasTranslated);

    Press("Ctrl+Z");
    EXPECT_EQ(SavedBytes(), translated);
    EXPECT_EQ(Canvas(), canvasTranslated);
    EXPECT_EQ(Panel(), panelTranslated);
    EXPECT_EQ(record().size(), 3);

    Press("Ctrl+Y");
    EXPECT_EQ(SavedBytes(), rotated);
    EXPECT_EQ(Canvas(), canvasRotated);
    EXPECT_EQ(Panel(), panelRotated);
    EXPECT_EQ(record().size(), 4);

    // Redo answers to two key sequences. Going back once more lets the second one start from the
    // same state as the first.
    Press("Ctrl+Z");
    Press("Ctrl+Shift+Z");
    EXPECT_EQ(SavedBytes(), rotated);
    EXPECT_EQ(Canvas(), canvasRotated);
}

// The copied text has one row for each vertex of each position, and both rows of a position repeat
// its number and operation. The translation adds 2 to the rotated A's y, 1 to 3, and leaves its
// tiny x alone, which a rounded copy would not show.
TEST_F(Lesson, ClipboardAfterALoadARotationAndATranslationHoldsTheWorkedValues)
{
    Load(QStringLiteral("線分.usd"), kSegmentFile);
    Rotate("optZjiku", QStringLiteral("90"));
    Translate("optYjiku", QStringLiteral("2"));
    Press("Ctrl+L");
    // The record window is a child of the main window. A child can exist and still be hidden, so
    // being visible is asserted apart from being found.
    auto* kiroku = main->findChild<RecordWindow*>();
    ASSERT_NE(kiroku, nullptr);
    ASSERT_TRUE(kiroku->isVisible());
    auto* table = Child<QTableView>(*kiroku, "grdKiroku");
    // 正確な値でコピー・保存: every digit the program computed.
    Child<QCheckBox>(*kiroku, "chkSeikaku")->setChecked(true);
    // Text already on the clipboard must not be able to satisfy the comparison if the copy does
    // nothing.
    QGuiApplication::clipboard()->clear();
    table->setFocus();
    Press("Ctrl+C", table);
    // The quarter turn about z takes (1, 0, 0) to (-4.371139E-08, 1, 0) and (0, 0, 3) to
    // (0, 0, 2.9999998), which Str shows as 3.
    const QString expected = QStringLiteral(
        "番号\t操作\t頂点\tx\ty\tz\n"
        "1\t読み込み\tA\t1\t0\t0\n"
        "1\t読み込み\tB\t0\t0\t3\n"
        "2\t回転移動( 0, 0, 1)  90°\tA\t-4.371139E-08\t1\t0\n"
        "2\t回転移動( 0, 0, 1)  90°\tB\t0\t0\t3\n"
        "3\t平行移動( 0, 2, 0)\tA\t-4.371139E-08\t3\t0\n"
        "3\t平行移動( 0, 2, 0)\tB\t0\t2\t3\n");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), expected);
}

// The trace of three translations by (1, 0, 0) of the triangle, drawn on fresh axes.
QImage ThreeStepsTrace(const ProgramState& state, bool names)
{
    // The expected picture is made without the lesson's history or record: the vertices are set by
    // hand and drawn over one another on one canvas, with the axes put down once beneath them. The
    // running program's state is copied so that its display mode and other options apply here too;
    // only showNames is set by the caller.
    Program expected;
    expected.state = state;
    rt::Canvas drawingArea = desktop::NewDrawingArea();
    DrawAxes(expected.state, drawingArea);
    // Starts at 1, not 0: the callers clear the drawing after loading, so the loaded position is
    // not part of the trace. A is drawn at x = -5, -4 and -3.
    for (float dx : {1.0f, 2.0f, 3.0f}) {
        expected.figure.vertexCount = 3;
        expected.figure.wire = u"@A-B-C-A";
        expected.figure.vertices[0] = {-6 + dx, -5, 0};
        expected.figure.vertices[1] = {-2 + dx, -5, 0};
        expected.figure.vertices[2] = {-4 + dx, -2, 0};
        expected.state.showNames = names ? kTrue : kFalse;
        desktop::DrawFigureOn(drawingArea, expected, true);
    }
    return desktop::ImageOf(drawingArea);
}

QStringList PanelTexts(MainWindow& window)
{
    // Goes through the panel's stored drawing operations instead of its pixels and keeps the texts
    // in the order they were drawn. A test can so check the wording and also that nothing else is
    // written there.
    QStringList texts;
    const rt::DrawingList& drawing = window.reportPanel().drawing();
    for (int i = 0; i < drawing.size(); ++i) {
        if (drawing.at(i).kind == rt::DrawingOp::Kind::Text)
            texts.append(ToQString(drawing.textOf(drawing.at(i)).text));
    }
    return texts;
}

// The fault: turning on 頂点の名前 wiped the trace and the panel, and only Ctrl+R brought the
// trace back, with nothing on the screen saying so.
TEST_F(Lesson, NamesOnAfterThreeStepsShowTheThreePositionsWithNamesAndThePanelSaysSo)
{
    Load(QStringLiteral("三角形.usd"), kTriangleFile);
    // Drops the load's position, so the three steps that follow are the whole record and the whole
    // trace.
    Click(ControlOf(*main, "cmdSenClear"));
    for (int i = 0; i < 3; ++i)
        Click(ControlOf(*main, "imgIdou")); // one translation by (1, 0, 0)
    const QImage before = Canvas();
    Click(ControlOf(*main, "optNameOn"));
    EXPECT_EQ(Canvas(), ThreeStepsTrace(program().state, true));
    // Three equal translations leave one caption, that of the last step, and the notice comes
    // after it.
    EXPECT_EQ(PanelTexts(*main), (QStringList{QStringLiteral("平行移動( 1, 0, 0)"), ToQString(msg::kSwitchDrewTrace)}));
    EXPECT_EQ(record().size(), 3) << "the figure shown is the last position already";
    Press("Ctrl+R");
    EXPECT_EQ(Canvas(), ThreeStepsTrace(program().state, true));
    // The redraw counts as an action of its own: the first undo takes it back, the second takes
    // back the switch of the names. With a single undo the names would still be on.
    Press("Ctrl+Z");
    Press("Ctrl+Z");
    EXPECT_EQ(Canvas(), before);
    EXPECT_TRUE(Child<QRadioButton>(*main, "optNameOff")->isChecked());
}

TEST_F(Lesson, NamesOnInTheClassicWayShowTheFigureAloneThenRedrawShowsTheThreePositions)
{
    Load(QStringLiteral("三角形.usd"), kTriangleFile);
    auto* choice = main->findChild<QAction*>(QStringLiteral("actTraceOnSwitch"));
    ASSERT_NE(choice, nullptr);
    EXPECT_TRUE(choice->isCheckable());
    EXPECT_TRUE(choice->isChecked());
    EXPECT_TRUE(main->findChild<QMenu*>()->actions().contains(choice));
    // trigger() toggles the entry as choosing it in the menu would. The tick and the lesson's own
    // setting are both checked, since a tick alone would not show that the choice reached the
    // lesson. The end of the test toggles it back on.
    choice->trigger();
    EXPECT_FALSE(choice->isChecked());
    EXPECT_FALSE(lesson().switchesRedrawTrace());

    Click(ControlOf(*main, "cmdSenClear"));
    for (int i = 0; i < 3; ++i)
        Click(ControlOf(*main, "imgIdou"));
    Click(ControlOf(*main, "optNameOn"));
    // As ever, names on shows the figure alone on fresh axes; the panel says so.
    EXPECT_EQ(Canvas(), mainwindow::FreshDrawing(program(), true));
    EXPECT_EQ(PanelTexts(*main), (QStringList{ToQString(msg::kSwitchDrewFigure)}));

    Press("Ctrl+R");
    EXPECT_EQ(Canvas(), ThreeStepsTrace(program().state, true));
    // Showing the figure alone and redrawing the trace add no positions, so the record still holds
    // just the three steps.
    EXPECT_EQ(record().size(), 3);
    choice->trigger();
    EXPECT_TRUE(lesson().switchesRedrawTrace());
}

TEST_F(Lesson, ThousandActionsThenThousandUndosGiveBackTheLoadedFigure)
{
    Load(QStringLiteral("三角形.usd"), kTriangleFile);
    const FigureStore loaded = program().figure;
    const QImage canvasLoaded = Canvas();
    const QImage panelLoaded = Panel();
    for (int i = 0; i < 1000; ++i) {
        // Ten of the thousand clicks (i = 99, 199, up to 999) press cmdDispAll, which starts a new
        // record. The undos must therefore cross clears as well as plain steps.
        if (i % 100 == 99)
            Click(ControlOf(*main, "cmdDispAll"));
        else
            Click(ControlOf(*main, "imgIdou"));
    }
    // The load is an action too, so there are 1 + 1000. The loop below undoes one fewer than that
    // and stops at the loaded figure, not at the state before it.
    ASSERT_EQ(lesson().history().undoable(), 1001);
    for (int i = 0; i < 1000; ++i)
        main->Undo();
    EXPECT_TRUE(SameFigureStore(program().figure, loaded));
    EXPECT_EQ(Canvas(), canvasLoaded);
    EXPECT_EQ(Panel(), panelLoaded);
    EXPECT_EQ(lesson().history().redoable(), 1000);
}

TEST_F(Lesson, GoingAnotherWayAfterUndosKeepsTheHistorySmall)
{
    Load(QStringLiteral("三角形.usd"), kTriangleFile);
    const FigureStore loaded = program().figure;
    for (int i = 0; i < 1000; ++i)
        Click(ControlOf(*main, "imgIdou"));
    for (int i = 0; i < 100; ++i) {
        // Each round takes one action away and adds two. The first of the two drops what could be
        // redone, so the history leaves its old way a hundred times.
        main->Undo();
        Click(ControlOf(*main, "imgIdou"));
        Click(ControlOf(*main, "imgIdou"));
    }
    // 1 load and 1000 steps make 1001; a hundred rounds with a net gain of one each make 1101.
    ASSERT_EQ(lesson().history().undoable(), 1101);
    // Each way taken after an undo copies the trace; the snapshots move onto the copy, so the
    // history holds one trace, not a hundred.
    EXPECT_LT(lesson().history().bytes(), size_t(8) << 20);
    // Undo returns false once nothing is left, so this goes back past the load to the start. The
    // single redo after it must then bring back exactly the load, which shows that the snapshots
    // still fit after all the moves.
    while (lesson().Undo()) {
    }
    Press("Ctrl+Y");
    EXPECT_TRUE(SameFigureStore(program().figure, loaded));
}

TEST_F(Lesson, ClickInsideADrawingMergesIntoTheRunningAction)
{
    Load(QStringLiteral("三角形.usd"), kTriangleFile);
    // Counted after the load, so that the assertion below speaks of the click and its nested click
    // alone, whatever came before.
    const int undoable = lesson().history().undoable();
    const FigureStore before = program().figure;
    const QImage canvasBefore = Canvas();
    const QImage panelBefore = Panel();

    // 表示 pressed while the translation picture's step is being drawn: it clears and draws,
    // then the step's drawing goes on over it.
    const auto ran = WhileDrawing([&] { Click(ControlOf(*main, "cmdDispAll")); });
    Click(ControlOf(*main, "imgIdou"));
    // The nested click happens only if a drawing gives it the chance. Without this check the test
    // could pass with an ordinary single step.
    ASSERT_TRUE(*ran);
    EXPECT_EQ(lesson().history().undoable(), undoable + 1);
    // The nested clear dropped the load's position, which leaves its own entry and the step's:
    // two, not three. Both carry the same action value, as they belong to one undo step. The undo
    // must bring the dropped entry back, so the record then has one position again.
    ASSERT_EQ(record().size(), 2);
    EXPECT_EQ(ToQString(OperationText(record().at(0))), QStringLiteral("表示"));
    EXPECT_EQ(ToQString(OperationText(record().at(1))), QStringLiteral("平行移動( 1, 0, 0)"));
    EXPECT_EQ(record().at(0).action, record().at(1).action);
    const QImage canvasAfter = Canvas();

    main->Undo();
    EXPECT_TRUE(SameFigureStore(program().figure, before));
    EXPECT_EQ(Canvas(), canvasBefore);
    EXPECT_EQ(Panel(), panelBefore);
    EXPECT_EQ(record().size(), 1);
    main->Redo();
    // The redo must give the mixed picture, the clear with the step drawn over it, and not what
    // either click would draw by itself.
    EXPECT_EQ(Canvas(), canvasAfter);
    EXPECT_EQ(record().size(), 2);
}

TEST_F(Lesson, StepInsideTheYieldOfAClearBelongsToTheNewRecord)
{
    ASSERT_EQ(program().state.displayMode, 3); // the oblique axes yield once at their end
    bool stepped = false;
    // The flag is set before the click because the step may itself yield and come back into this
    // observer, which would then click again and again.
    rt::SetYieldObserver([&] {
        if (!stepped) {
            stepped = true;
            Click(ControlOf(*main, "imgIdou"));
        }
    });
    Click(ControlOf(*main, "cmdSenClear"));
    // The observer holds a reference to a local of this test, so it is taken away as soon as the
    // clear has returned.
    rt::SetYieldObserver({});
    ASSERT_TRUE(stepped);
    // The record has to be emptied before the axes yield. Emptied afterwards, it would lose the
    // step made during the yield, though its drawing is on the canvas.
    ASSERT_EQ(record().size(), 1);
    EXPECT_EQ(ToQString(OperationText(record().at(0))), QStringLiteral("平行移動( 1, 0, 0)"));
    EXPECT_EQ(lesson().history().undoable(), 1) << "one action: the step merged into the clear";
}

TEST_F(Lesson, UndoRedoAndRedrawInsideADrawingAreIgnored)
{
    Load(QStringLiteral("三角形.usd"), kTriangleFile);
    Click(ControlOf(*main, "imgIdou"));
    const int undoable = lesson().history().undoable();
    // Both flags start as true, so the false expected below can only come from the calls made
    // inside the drawing.
    bool undone = true;
    bool redrawn = true;
    const auto ran = WhileDrawing([&] {
        undone = lesson().Undo();
        // A null run means that the redraw was refused; this is noted before the pointer is moved
        // away. The leading :: is needed on both names: inside a test body Run would find the
        // member of Google Test's own Test class, and Drive the fixture's dialog helper.
        std::unique_ptr<::Run> redraw = RedrawTrace(main->session());
        redrawn = redraw != nullptr;
        ::Drive(std::move(redraw));
    });
    Click(ControlOf(*main, "imgIdou"));
    ASSERT_TRUE(*ran);
    EXPECT_FALSE(undone);
    EXPECT_FALSE(redrawn);
    EXPECT_EQ(lesson().history().undoable(), undoable + 1);
    // A is loaded at x = -6, and -6 + 1 + 1 = -4. The record agrees: the load and two steps.
    EXPECT_EQ(program().figure.vertices[0].x, -4.0f); // both steps were carried out
    EXPECT_EQ(record().size(), 3);
}

TEST_F(Lesson, UndoPutsTheDisplayOptionsBackWithoutRedrawing)
{
    Load(QStringLiteral("三角形.usd"), kTriangleFile);
    auto* nameOn = Child<QRadioButton>(*main, "optNameOn");
    auto* nameOff = Child<QRadioButton>(*main, "optNameOff");
    auto* flat = Child<QRadioButton>(*main, "opt2D");
    auto* oblique = Child<QRadioButton>(*main, "opt3D");
    ASSERT_TRUE(flat->isChecked()); // the file's z are all 0
    const QImage plain = Canvas();
    Click(nameOn);
    Click(oblique);
    const QImage namedOblique = Canvas();
    // Taken once both options have been switched. If the count stays the same through the undos
    // and redos below while the pictures change, these were put back from the history and not
    // drawn again.
    const int draws = Draws();

    // The options come back in reverse order: first the oblique display (mode 3 to 2), then the
    // names. Button and program state are checked together, because restoring one without the
    // other would leave the window showing an option that is not in force.
    Press("Ctrl+Z");
    EXPECT_TRUE(flat->isChecked());
    EXPECT_EQ(program().state.displayMode, 2);
    Press("Ctrl+Z");
    EXPECT_TRUE(nameOff->isChecked());
    EXPECT_EQ(program().state.showNames, kFalse);
    EXPECT_EQ(Canvas(), plain);
    EXPECT_EQ(Draws(), draws);

    Press("Ctrl+Y");
    Press("Ctrl+Y");
    EXPECT_TRUE(nameOn->isChecked());
    EXPECT_TRUE(oblique->isChecked());
    EXPECT_EQ(program().state.showNames, kTrue);
    EXPECT_EQ(program().state.displayMode, 3);
    EXPECT_EQ(Canvas(), namedOblique);
    EXPECT_EQ(Draws(), draws);
}

TEST_F(Lesson, StartUpAndActionsThatChangeNothingLeaveNothingToUndo)
{
    // The window has drawn its axes by now, yet that is no user action and must not be undoable.
    EXPECT_FALSE(lesson().canUndo());
    const QImage start = Canvas();
    Press("Ctrl+Z");
    EXPECT_EQ(Canvas(), start);

    boxes.AcceptOkBoxes();
    Translate("optXjiku", QStringLiteral("0")); // refused with its message
    Click(ControlOf(*main, "optClear"));       // 消す: nothing is redrawn
    Click(ControlOf(*main, "optNotClear"));
    Click(ControlOf(*main, "imgRotate"));      // no rotation has been set yet
    // The list is compared whole: the zero translation is the only one of these clicks that shows
    // a message, and the rotation picture does nothing without a word.
    EXPECT_EQ(boxes.texts(), QStringList{ToQString(msg::kZeroTranslation)});
    EXPECT_FALSE(lesson().canUndo());
    EXPECT_EQ(Canvas(), start);
}

TEST_F(Lesson, NewActionAfterAnUndoDropsWhatCouldBeRedone)
{
    Load(QStringLiteral("三角形.usd"), kTriangleFile);
    Click(ControlOf(*main, "imgIdou"));
    Click(ControlOf(*main, "imgIdou"));
    main->Undo();
    EXPECT_TRUE(lesson().canRedo());
    // The same action object is read before and after the new translation, to see that its enabled
    // state follows the history and does not keep the value from the undo.
    auto* redo = main->findChild<QAction*>(QStringLiteral("actRedo"));
    ASSERT_NE(redo, nullptr);
    EXPECT_TRUE(redo->isEnabled());
    Translate("optYjiku", QStringLiteral("1"));
    EXPECT_FALSE(lesson().canRedo());
    EXPECT_FALSE(redo->isEnabled());
    EXPECT_EQ(ToQString(OperationText(record().last())), QStringLiteral("平行移動( 0, 1, 0)"));
    // The load, the first step and the new translation. The second step left the record with the
    // undo and must not come back.
    EXPECT_EQ(record().size(), 3);
}

TEST_F(Lesson, EveryClearStartsANewRecordThatUndoBringsBack)
{
    Load(QStringLiteral("三角形.usd"), kTriangleFile);
    Click(ControlOf(*main, "imgIdou"));
    ASSERT_EQ(record().size(), 2);
    EXPECT_EQ(ToQString(OperationText(record().at(0))), QStringLiteral("読み込み"));

    // This clear draws no figure, so the new record starts empty. The buttons in the loop below
    // also show the figure, so there the new record starts with that position.
    Click(ControlOf(*main, "cmdSenClear"));
    EXPECT_TRUE(record().isEmpty());
    main->Undo();
    EXPECT_EQ(record().size(), 2);

    const std::pair<const char*, const char16_t*> clears[] = {{"cmdDispAll", u"表示"}, {"cmdReset", u"ﾘｾｯﾄ"}};
    for (const auto& [button, text] : clears) {
        Click(ControlOf(*main, "imgIdou"));
        Click(ControlOf(*main, button));
        ASSERT_EQ(record().size(), 1) << button;
        EXPECT_EQ(ToQString(OperationText(record().at(0))), QString::fromUtf16(text));
        // Numbering starts again at 1 with each new record, however many positions the old one
        // had.
        EXPECT_EQ(record().at(0).number, 1);
    }

    // With 消す every step clears first: the record holds the last position only.
    Click(ControlOf(*main, "optClear"));
    Click(ControlOf(*main, "imgIdou"));
    Click(ControlOf(*main, "imgIdou"));
    ASSERT_EQ(record().size(), 1);
    EXPECT_EQ(ToQString(OperationText(record().at(0))), QStringLiteral("平行移動( 1, 0, 0)"));
}

TEST_F(Lesson, DisplayOptionsShowTheFigureAnewAndTheRecordGoesOn)
{
    // Both rounds run in the same window. Whether a switch redraws the trace or shows the figure
    // alone must make no difference to the record.
    for (const bool trace : {true, false}) {
        SCOPED_TRACE(trace ? "the trace" : "the classic way");
        lesson().SetSwitchesRedrawTrace(trace);
        Load(QStringLiteral("三角形.usd"), kTriangleFile);
        Click(ControlOf(*main, "imgIdou"));
        Click(ControlOf(*main, "optNameOn"));
        Click(ControlOf(*main, "optMaruoff"));
        Click(ControlOf(*main, "opt3D"));
        EXPECT_EQ(record().size(), 2) << "the figure shown anew is the last position";
        // After 消去 the record is empty; the figure shown anew is its first position.
        Click(ControlOf(*main, "cmdSenClear"));
        Click(ControlOf(*main, "opt2D"));
        ASSERT_EQ(record().size(), 1);
        EXPECT_EQ(ToQString(OperationText(record().at(0))), QStringLiteral("表示"));
        // The loaded A has x = -6 and one step was made, so -5 shows that the entry holds the
        // figure as it is now, not as it was loaded.
        EXPECT_EQ(record().at(0).vertices[0].x, -5.0f);
        // Puts these two options back for the second round; otherwise its clicks on optNameOn and
        // optMaruoff would choose what is already chosen.
        Click(ControlOf(*main, "optNameOff"));
        Click(ControlOf(*main, "optMaruOn"));
    }
}

TEST_F(Lesson, EditorSessionIsOneActionEndingWithAnEditPosition)
{
    Load(QStringLiteral("三角形.usd"), kTriangleFile);
    const QImage before = Canvas();
    const int undoable = lesson().history().undoable();
    Drive<VertexEditorWindow>(&MainWindow::EditVertices, [&](VertexEditorWindow& d) {
        auto* list = Child<QListWidget>(d, "lstChouten");
        // Rows count from 0, so row 1 is B, the vertex at index 1. Its x goes from -2 to -1.
        list->setCurrentRow(1);
        Type(Child<QLineEdit>(d, "TextX"), QStringLiteral("-1"));
        Click(Child<QPushButton>(d, "cmdDainyu"));
        Click(Child<QPushButton>(d, "cmdOK"));
    });
    EXPECT_EQ(lesson().history().undoable(), undoable + 1);
    // The session starts a new record: the load's position is gone and the edited figure is the
    // only entry. The two button clicks in the dialog still make a single undo step.
    ASSERT_EQ(record().size(), 1);
    EXPECT_EQ(ToQString(OperationText(record().at(0))), QStringLiteral("編集"));
    EXPECT_EQ(record().at(0).vertices[1].x, -1.0f);
    main->Undo();
    EXPECT_EQ(program().figure.vertices[1].x, -2.0f);
    // The figure keeps coordinates in two arrays, and the undo has to put back both. Checking
    // vertices alone would miss a savedVertices left with other values.
    EXPECT_EQ(program().figure.savedVertices[1].x, -2.0f);
    EXPECT_EQ(Canvas(), before);
    EXPECT_TRUE(Child<QRadioButton>(*main, "optNameOff")->isChecked());
}

TEST_F(Lesson, ContinuousRunRecordsEveryPassAndItsLinesOnTheLastOne)
{
    Load(QStringLiteral("三角形.usd"), kTriangleFile);
    const FigureStore before = program().figure;
    Drive<ContinuousWindow>(&MainWindow::OpenContinuous, [&](ContinuousWindow& d) {
        Type(Child<QLineEdit>(d, "txtNrepeat"), QStringLiteral("2"));
        Click(Child<QPushButton>(d, "cmdOK"));
    });
    // The load and two passes. The first pass is entered under the general name only; the last one
    // carries the texts of the rotation and the scaling, joined by an ideographic space. Only the
    // repeat count is typed here, so 30° and .8 are what the dialog already held.
    ASSERT_EQ(record().size(), 3);
    EXPECT_EQ(ToQString(OperationText(record().at(1))), QStringLiteral("連続変形"));
    EXPECT_EQ(ToQString(OperationText(record().at(2))), QStringLiteral("回転移動( 0, 0, 1)  30°\u3000拡大縮小( .8, .8, .8)"));
    main->Undo();
    // Both passes belong to one action, so a single undo goes back to the loaded figure.
    EXPECT_TRUE(SameFigureStore(program().figure, before));
    EXPECT_EQ(record().size(), 1);
}

TEST_F(Lesson, PrintedTableIsTheRecordRoundedAsTheWindowShowsIt)
{
    // An empty record gives no heading row either.
    EXPECT_EQ(PositionTable(LessonRecord{}, 2), TextTable{}) << "no positions, no table";
    Load(QStringLiteral("三角形.usd"), kTriangleFile);
    Click(ControlOf(*main, "imgIdou"));
    const TextTable expected = {
        {QStringLiteral("番号"), QStringLiteral("操作"), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")},
        {QStringLiteral("1"), QStringLiteral("読み込み"), QStringLiteral("A(-6.00, -5.00, 0.00)"),
         QStringLiteral("B(-2.00, -5.00, 0.00)"), QStringLiteral("C(-4.00, -2.00, 0.00)")},
        {QStringLiteral("2"), QStringLiteral("平行移動( 1, 0, 0)"), QStringLiteral("A′(-5.00, -5.00, 0.00)"),
         QStringLiteral("B′(-1.00, -5.00, 0.00)"), QStringLiteral("C′(-3.00, -2.00, 0.00)")},
    };
    // The headings take the vertex names from the figure. The cells of the first position use the
    // bare names, those of the second add a prime: A, then A′.
    EXPECT_EQ(PositionTable(record(), lesson().decimals()), expected);
    lesson().SetDecimals(0);
    // Row 0 holds the headings, so row 2 is the second position; column 4 is C, after number,
    // operation, A and B. With 0 decimals the point goes too.
    EXPECT_EQ(PositionTable(record(), lesson().decimals())[2][4], QStringLiteral("C′(-3, -2, 0)"));
}

TEST_F(Lesson, DrawingAreaMenuAndKeysHoldTheCommands)
{
    const std::pair<const char*, const char16_t*> commands[] = {
        {"actUndo", u"元に戻す"}, {"actRedo", u"やり直し"}, {"actKiroku", u"記録…"}, {"actRedraw", u"軌跡を再描画"}};
    QStringList texts;
    for (const auto& [name, text] : commands) {
        auto* action = main->findChild<QAction*>(QString::fromLatin1(name));
        ASSERT_NE(action, nullptr) << name;
        EXPECT_EQ(action->text(), QString::fromUtf16(text));
    }
    // Lists compare in order, so this also fixes Ctrl+Y as the first shortcut, the one Qt takes as
    // the action's primary.
    EXPECT_EQ(main->findChild<QAction*>(QStringLiteral("actRedo"))->shortcuts(),
              (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Y")), QKeySequence(QStringLiteral("Ctrl+Shift+Z"))}));
    auto* menu = main->findChild<QMenu*>();
    ASSERT_NE(menu, nullptr);
    // A separator is noted as "-", so the comparison covers the grouping as well as the order of
    // the entries.
    for (const QAction* action : menu->actions())
        texts.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    // The lesson's commands first; the worksheet's follow after a line.
    EXPECT_EQ(texts.mid(0, 6), (QStringList{QStringLiteral("元に戻す"), QStringLiteral("やり直し"), QStringLiteral("-"),
                                            QStringLiteral("記録…"), QStringLiteral("軌跡を再描画"), QStringLiteral("-")}));
    // Nothing to undo at start: the entry is greyed.
    EXPECT_FALSE(main->findChild<QAction*>(QStringLiteral("actUndo"))->isEnabled());
}

} // namespace
