// SPDX-License-Identifier: GPL-3.0-or-later
// The vertex editor, driven through the real main window's 編集 button.
#include "MainWindowFixture.h"
#include "FileDialogFixture.h"

#include "core/actions/LessonRecorder.h"
#include "core/display/ReportPanel.h"
#include "core/model/Messages.h"
#include "core/model/Transformations.h"
#include "platform/core/QtText.h"
#include "platform/ui/MsgBox.h"
#include "windows/VertexEditorWindow.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

using mainwindow::AxesOnly;
using mainwindow::FreshDrawing;

// Opens the vertex editor from the main window and checks that its list, boxes and wire text, the
// program's figure and the main canvas are as they should be after an edit. Coordinates and the
// vertex count change in program().figure at once, while the wire text is stored by OK, which also
// takes the new snapshot; キャンセル puts back the figure, the canvas and the name option as they were
// on opening. A figure has to be set before Edit, since the editor lists what it finds there. Edit
// normally leaves by キャンセル, so changes are checked inside the action.
class VertexEditorWindowTest : public DialogFixture {
protected:
    void Edit(const std::function<void(VertexEditorWindow&)>& action)
    {
        Drive<VertexEditorWindow>(&MainWindow::EditVertices, [&](VertexEditorWindow& d) {
            action(d);
            // An action that pressed OK or キャンセル itself has hidden the dialog already; otherwise
            // it is closed here, and the changes are taken back.
            if (d.isVisible())
                Click(Child<QPushButton>(d, "cmdCancel"));
        });
    }

    // A figure of count vertices (i, 2i, -i) with the given wire, as the new snapshot.
    void UseFigure(int count, const QString& wire)
    {
        FigureStore& f = program().figure;
        // Clears the slots first, so a smaller figure leaves nothing of a larger one beyond its
        // count.
        f.vertices = {};
        for (int i = 0; i < count; ++i)
            f.vertices[i] = Vertex{float(i), float(2 * i), float(-i)};
        f.vertexCount = static_cast<int16_t>(count);
        f.wire = ToUtf16(wire);
        // Comes after the vertices, the count and the wire, so that the saved copy matches them.
        f.TakeSnapshot();
        main->ShowFigure();
    }

    static QStringList Entries(const VertexEditorWindow& d)
    {
        const auto* list = Child<QListWidget>(d, "lstChouten");
        QStringList texts;
        for (int i = 0; list && i < list->count(); ++i)
            texts.append(list->item(i)->text());
        return texts;
    }

    // Clicks the row as a user would, so the editor's own reaction runs. The row must exist and
    // lie in the visible part of the list, and the click goes to the viewport because
    // visualItemRect gives its coordinates. A failed assertion leaves only this function, not the
    // calling test.
    static void Select(VertexEditorWindow& d, int row)
    {
        auto* list = Child<QListWidget>(d, "lstChouten");
        ASSERT_NE(list, nullptr);
        const QPoint at = list->visualItemRect(list->item(row)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    }

    static QStringList Boxes(const VertexEditorWindow& d)
    {
        return {Child<QLineEdit>(d, "TextX")->text(), Child<QLineEdit>(d, "TextY")->text(),
                Child<QLineEdit>(d, "TextZ")->text()};
    }

    static QString WireText(const VertexEditorWindow& d) { return Child<QLineEdit>(d, "txtWire")->text(); }
    static int Selected(const VertexEditorWindow& d) { return Child<QListWidget>(d, "lstChouten")->currentRow(); }
};

TEST_F(VertexEditorWindowTest, OpensWithEveryVertexListedNoneSelectedAndNamesDrawn)
{
    UseFigure(4, QStringLiteral("@A-B-C-D-A"));
    const int16_t before = program().state.showNames;
    // Names must be off at the start, or finding them on later would not show that opening the
    // editor switched them on.
    ASSERT_EQ(before, kFalse);
    Edit([&](VertexEditorWindow& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("頂点の座標"));
        EXPECT_EQ(d.size(), QSize(308, 376));
        EXPECT_EQ(d.pos(), main->pos());
        // Vertex 1 is (1, 2, -1): a number that is not negative has a blank where the minus would
        // stand.
        EXPECT_EQ(Entries(d), (QStringList{QStringLiteral("A( 0, 0, 0)"), QStringLiteral("B( 1, 2,-1)"),
                                           QStringLiteral("C( 2, 4,-2)"), QStringLiteral("D( 3, 6,-3)")}));
        EXPECT_EQ(Child<QListWidget>(d, "lstChouten")->selectedItems().size(), 0);
        EXPECT_EQ(WireText(d), QStringLiteral("@A-B-C-D-A"));
        EXPECT_TRUE(Child<QLabel>(d, "lblChouten")->text().isEmpty());
        EXPECT_EQ(Boxes(d), (QStringList{QString(), QString(), QString()}));
        EXPECT_EQ(program().state.showNames, kTrue);
        EXPECT_EQ(Canvas(), FreshDrawing(program(), true)) << "drawn with the vertex names";
        EXPECT_EQ(Child<QWidget>(d, "TextZ")->geometry(), QRect(40, 312, 105, 27));
        EXPECT_EQ(Child<QPushButton>(d, "cmdApend")->text(), QStringLiteral("追加"));

        // 代入 with nothing selected does nothing.
        const QImage canvas = Canvas();
        Click(Child<QPushButton>(d, "cmdDainyu"));
        EXPECT_EQ(Canvas(), canvas);
        EXPECT_EQ(program().figure.vertexCount, 4);
    });
    EXPECT_FALSE(Child<QRadioButton>(*main, "optNameOn")->isChecked()) << "the button itself is not selected";
}

TEST_F(VertexEditorWindowTest, FocusOnTheListChoosesNothingUntilAnArrowKey)
{
    UseTriangle();
    Edit([&](VertexEditorWindow& d) {
        auto* list = Child<QListWidget>(d, "lstChouten");
        // A Qt item view that takes the focus with no current item makes its first one current by
        // itself; here the row must stay -1, or merely tabbing through would choose A.
        list->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(list->currentRow(), -1);
        EXPECT_TRUE(Child<QLabel>(d, "lblChouten")->text().isEmpty());
        QTest::keyClick(list, Qt::Key_Down);
        EXPECT_EQ(list->currentRow(), 0) << "the first arrow key chooses A";
        EXPECT_EQ(Child<QLabel>(d, "lblChouten")->text(), QStringLiteral("A"));
        // Choosing a vertex sends the focus on to the X box, so the next keys go there and not to
        // the list.
        EXPECT_EQ(d.focusWidget(), Child<QLineEdit>(d, "TextX"));
    });
}

TEST_F(VertexEditorWindowTest, SelectingFillsTheBoxesAndEnterAssigns)
{
    UseTriangle();
    Edit([&](VertexEditorWindow& d) {
        Select(d, 1);
        EXPECT_EQ(Child<QLabel>(d, "lblChouten")->text(), QStringLiteral("B"));
        EXPECT_EQ(Boxes(d), (QStringList{QStringLiteral("2"), QStringLiteral("0"), QStringLiteral("0")}));
        auto* x = Child<QLineEdit>(d, "TextX");
        EXPECT_EQ(d.focusWidget(), x);
        EXPECT_EQ(x->selectedText(), QStringLiteral("2"));

        // The keys go in without clearing the box: they replace the selected 2, and if it were not
        // selected the text would not read -.5.
        QTest::keyClicks(x, QStringLiteral("-.5"));
        PressEnter(x);
        EXPECT_EQ(At(1).x, -0.5f);
        EXPECT_EQ(Entries(d)[1], QStringLiteral("B(-.5, 0, 0)"));
        EXPECT_EQ(Canvas(), FreshDrawing(program(), true)) << "the main window redraws at once";
        EXPECT_EQ(x->text(), QStringLiteral("-.5")) << "Enter types nothing";
        auto* y = Child<QLineEdit>(d, "TextY");
        EXPECT_EQ(d.focusWidget(), y);

        TypeKeys(y, QStringLiteral("１．２５")); // typed in full-width
        PressEnter(y);
        EXPECT_EQ(At(1).y, 1.25f);
        EXPECT_EQ(d.focusWidget(), Child<QLineEdit>(d, "TextZ"));
        // Enter goes round from X to Y to Z and back to X; Z still holds 0, so assigning it
        // changes nothing.
        PressEnter(Child<QLineEdit>(d, "TextZ"));
        EXPECT_EQ(d.focusWidget(), x);
        EXPECT_EQ(Entries(d)[1], QStringLiteral("B(-.5, 1.25, 0)"));

        PressEnter(Child<QLineEdit>(d, "txtWire"));
        EXPECT_EQ(WireText(d), QStringLiteral("@A-B-C-A"));
    });
}

TEST_F(VertexEditorWindowTest, NumberBeyondASingleIsRefusedAndTheVertexKeepsItsValue)
{
    UseTriangle();
    boxes.AcceptOkBoxes();
    Edit([&](VertexEditorWindow& d) {
        Select(d, 2);
        auto* x = Child<QLineEdit>(d, "TextX");
        // Beyond the largest float, about 3.4E38, so the assignment is refused.
        Type(x, QStringLiteral("1E+39"));
        const QImage canvas = Canvas();
        PressEnter(x);
        EXPECT_TRUE(SameVertex(At(2), Vertex{0, 3, 0}));
        EXPECT_EQ(Entries(d)[2], QStringLiteral("C( 0, 3, 0)"));
        EXPECT_EQ(Canvas(), canvas);
        EXPECT_EQ(d.focusWidget(), x) << "the pupil corrects the number where it stands";
        // OK does not close over the refused number.
        Click(Child<QPushButton>(d, "cmdOK"));
        // OK assigns the boxes before it closes, meets the same number and stays open; Edit then
        // leaves by キャンセル.
        EXPECT_TRUE(d.isVisible());
    });
    // One box from Enter and one from OK; キャンセル shows none.
    ASSERT_EQ(boxes.shown().size(), 2);
    EXPECT_EQ(boxes.shown()[0].text, ToQString(msg::kOverflow));
    EXPECT_EQ(boxes.shown()[0].style, rt::MbExclamation);
    EXPECT_TRUE(SameVertex(At(2), Vertex{0, 3, 0}));
}

TEST_F(VertexEditorWindowTest, AppendAtThreeAddsDAndItsNameToTheWire)
{
    UseTriangle();
    Edit([&](VertexEditorWindow& d) {
        Click(Child<QPushButton>(d, "cmdApend"));
        EXPECT_EQ(Entries(d).size(), 4);
        EXPECT_EQ(Entries(d)[3], QStringLiteral("D( 0, 0, 0)"));
        // The new name goes straight onto the end of the text, with no dash before it: @A-B-C-A
        // becomes @A-B-C-AD.
        EXPECT_EQ(WireText(d), QStringLiteral("@A-B-C-AD"));
        EXPECT_EQ(program().figure.vertexCount, 4);
        EXPECT_TRUE(SameVertex(At(3), Vertex{}));
        EXPECT_EQ(Selected(d), 3);
        EXPECT_EQ(Child<QLabel>(d, "lblChouten")->text(), QStringLiteral("D"));
        EXPECT_EQ(Boxes(d), (QStringList{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")}));
        EXPECT_EQ(d.focusWidget(), Child<QLineEdit>(d, "TextX"));
        EXPECT_EQ(ToQString(program().figure.wire), QStringLiteral("@A-B-C-A")) << "the wire is stored only by OK";
    });
}

TEST_F(VertexEditorWindowTest, AppendAndInsertRefuseAtTheLimits)
{
    // Appending stops at 45 vertices, but inserting stops one earlier, at 44. Nothing is selected
    // in these cases, and inserting at 43 adds a vertex all the same.
    const struct {
        int count;
        const char* button;
        bool adds;
    } cases[] = {
        {45, "cmdApend", false}, {44, "cmdApend", true}, {45, "cmdInsert", false},
        {44, "cmdInsert", false}, {43, "cmdInsert", true},
    };
    for (const auto& c : cases) {
        UseFigure(c.count, QStringLiteral("@A-B"));
        Edit([&](VertexEditorWindow& d) {
            Click(Child<QPushButton>(d, c.button));
            const int expected = c.adds ? c.count + 1 : c.count;
            EXPECT_EQ(program().figure.vertexCount, expected) << c.button << " at " << c.count;
            EXPECT_EQ(Entries(d).size(), expected) << c.button << " at " << c.count;
            // VertexName counts from 0, so c.count, the number before adding, is the index of the
            // new last vertex.
            EXPECT_EQ(WireText(d), c.adds ? QStringLiteral("@A-B") + ToQString(VertexName(c.count)) : QStringLiteral("@A-B"));
        });
    }
}

TEST_F(VertexEditorWindowTest, InsertWithBSelectedMovesTheLaterVerticesUp)
{
    UseTriangle();
    Edit([&](VertexEditorWindow& d) {
        Select(d, 1);
        Click(Child<QPushButton>(d, "cmdInsert"));
        EXPECT_EQ(program().figure.vertexCount, 4);
        EXPECT_TRUE(SameVertex(At(0), Vertex{0, 0, 0}));
        // The new vertex takes B's place with zero coordinates; the old B moves to index 2 and the
        // old C to index 3.
        EXPECT_TRUE(SameVertex(At(1), Vertex{0, 0, 0}));
        EXPECT_TRUE(SameVertex(At(2), Vertex{2, 0, 0}));
        EXPECT_TRUE(SameVertex(At(3), Vertex{0, 3, 0}));
        EXPECT_EQ(Entries(d), (QStringList{QStringLiteral("A( 0, 0, 0)"), QStringLiteral("B( 0, 0, 0)"),
                                           QStringLiteral("C( 2, 0, 0)"), QStringLiteral("D( 0, 3, 0)")}));
        // The wire gains the name of the new last place, D, and its other letters stay, so they
        // now stand for the shifted vertices: B names the inserted one.
        EXPECT_EQ(WireText(d), QStringLiteral("@A-B-C-AD"));
        EXPECT_EQ(Selected(d), 1);
        EXPECT_EQ(Child<QLabel>(d, "lblChouten")->text(), QStringLiteral("B"));
        EXPECT_EQ(Boxes(d), (QStringList{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")}));
    });
}

TEST_F(VertexEditorWindowTest, DeleteTakesOutTheSelectedVertexAndTheLaterOnesMoveDown)
{
    const struct {
        int selected;
        QStringList entries;
        // The row before the deleted one, but not below the first: 2 gives 1, 1 gives 0 and 0
        // stays 0.
        int selectedAfter;
    } cases[] = {
        {1, {QStringLiteral("A( 0, 0, 0)"), QStringLiteral("B( 0, 3, 0)")}, 0},
        {0, {QStringLiteral("A( 2, 0, 0)"), QStringLiteral("B( 0, 3, 0)")}, 0},
        {2, {QStringLiteral("A( 0, 0, 0)"), QStringLiteral("B( 2, 0, 0)")}, 1},
    };
    for (const auto& c : cases) {
        UseTriangle();
        Edit([&](VertexEditorWindow& d) {
            Select(d, c.selected);
            const QImage canvas = Canvas();
            Click(Child<QPushButton>(d, "cmdDelete"));
            EXPECT_EQ(program().figure.vertexCount, 2) << c.selected;
            // Names belong to places, not to vertices: with A deleted, the old B is listed as A(
            // 2, 0, 0).
            EXPECT_EQ(Entries(d), c.entries) << c.selected;
            // The slot left free at the end is cleared, so no copy of C stays beyond the count.
            EXPECT_TRUE(SameVertex(At(2), Vertex{})) << c.selected;
            EXPECT_EQ(Selected(d), c.selectedAfter) << c.selected;
            EXPECT_EQ(Child<QLabel>(d, "lblChouten")->text(), ToQString(VertexName(c.selectedAfter)));
            EXPECT_EQ(WireText(d), QStringLiteral("@A-B-C-A")) << "the wire text stays";
            EXPECT_EQ(d.focusWidget(), Child<QLineEdit>(d, "TextX"));
            EXPECT_EQ(Canvas(), canvas) << "the unchanged assign redraws the same figure, delete none";
        });
    }
}

TEST_F(VertexEditorWindowTest, DeleteWithNothingSelectedDoesNothing)
{
    UseTriangle();
    Edit([&](VertexEditorWindow& d) {
        Click(Child<QPushButton>(d, "cmdDelete"));
        EXPECT_EQ(program().figure.vertexCount, 3);
        EXPECT_EQ(Entries(d).size(), 3);
    });
    // With no vertices at all the count must stay 0 and not go below.
    UseFigure(0, QStringLiteral("@"));
    Edit([&](VertexEditorWindow& d) {
        Click(Child<QPushButton>(d, "cmdDelete"));
        EXPECT_EQ(program().figure.vertexCount, 0);
    });
}

TEST_F(VertexEditorWindowTest, ClearAnsweredYesEmptiesEverythingAndNoChangesNothing)
{
    UseTriangle();
    // The answers are taken in order: the first press of the button gets No, the second Yes. They
    // have to be there before the box opens.
    boxes.Answer(rt::IdNo).Answer(rt::IdYes);
    Edit([&](VertexEditorWindow& d) {
        Select(d, 1);
        const QImage canvas = Canvas();
        Click(Child<QPushButton>(d, "cmdClear"));
        EXPECT_EQ(Entries(d).size(), 3);
        EXPECT_EQ(program().figure.vertexCount, 3);
        EXPECT_EQ(WireText(d), QStringLiteral("@A-B-C-A"));
        EXPECT_EQ(Canvas(), canvas);

        Click(Child<QPushButton>(d, "cmdClear"));
        EXPECT_TRUE(Entries(d).isEmpty());
        EXPECT_EQ(program().figure.vertexCount, 0);
        EXPECT_EQ(WireText(d), QStringLiteral("@"));
        EXPECT_TRUE(SameVertex(At(0), Vertex{}));
        EXPECT_EQ(Canvas(), AxesOnly(program()));
        EXPECT_EQ(Child<QLabel>(d, "lblChouten")->text(), QStringLiteral("B")) << "the boxes keep their texts";
        EXPECT_EQ(Boxes(d), (QStringList{QStringLiteral("2"), QStringLiteral("0"), QStringLiteral("0")}));
    });
    ASSERT_EQ(boxes.shown().size(), 2);
    EXPECT_EQ(boxes.shown()[0].text, QStringLiteral("クリアしてもいいですか。"));
    EXPECT_EQ(boxes.shown()[0].style, rt::MbYesNo | rt::MbQuestion);
    EXPECT_EQ(boxes.shown()[0].title, ToQString(msg::kTitleConfirm));
}

TEST_F(VertexEditorWindowTest, OkKeepsTheEditAsTheNewSnapshotAndRedrawsWithNames)
{
    UseTriangle();
    Edit([&](VertexEditorWindow& d) {
        // Appending selects D, so the texts typed next belong to it; Enter is not pressed, and Z
        // keeps its 0.
        Click(Child<QPushButton>(d, "cmdApend"));
        Type(Child<QLineEdit>(d, "TextX"), QStringLiteral("4"));
        Type(Child<QLineEdit>(d, "TextY"), QStringLiteral("3"));
        Type(Child<QLineEdit>(d, "txtWire"), QStringLiteral("@A-B-D-C-A"));
        Click(Child<QPushButton>(d, "cmdOK")); // assigns the boxes first
        EXPECT_FALSE(d.isVisible());
    });
    // A reference to the live figure, so the checks after the second Edit see what キャンセル left
    // there.
    const FigureStore& f = program().figure;
    EXPECT_EQ(lastResult, QDialog::Accepted);
    EXPECT_EQ(f.vertexCount, 4);
    EXPECT_TRUE(SameVertex(At(3), Vertex{4, 3, 0}));
    EXPECT_EQ(ToQString(f.wire), QStringLiteral("@A-B-D-C-A"));
    EXPECT_EQ(f.savedCount, 4);
    EXPECT_EQ(f.savedWire, f.wire);
    EXPECT_TRUE(SameVertex(f.savedVertices[3], At(3)));
    EXPECT_TRUE(Child<QRadioButton>(*main, "optNameOn")->isChecked());
    EXPECT_EQ(Canvas(), FreshDrawing(program(), true));

    // The next キャンセル returns to this edit, appended vertex and all.
    Edit([&](VertexEditorWindow& d) {
        Click(Child<QPushButton>(d, "cmdApend"));
        Click(Child<QPushButton>(d, "cmdCancel"));
    });
    EXPECT_EQ(lastResult, QDialog::Rejected);
    EXPECT_EQ(f.vertexCount, 4);
    EXPECT_EQ(ToQString(f.wire), QStringLiteral("@A-B-D-C-A"));
    EXPECT_TRUE(SameVertex(At(3), Vertex{4, 3, 0}));
}

// The fault: 編集 followed by キャンセル wiped the drawing, and then names were drawn while the
// option still said なし.
TEST_F(VertexEditorWindowTest, CancelLeavesTheScreenTheOptionsAndTheFigureAsBeforeEditing)
{
    UseTriangle();
    // Empties the history, so that an undo step found at the end could come only from what
    // follows.
    main->lesson().ForgetHistory();
    // Moves the figure by (1, 1, 0), so A stands at (1, 1, 0) while its saved copy is at the
    // origin. キャンセル must bring back the moved figure; going back to the snapshot would fail the
    // loop below.
    program().state.translation = Triple{1, 1, 0};
    ASSERT_TRUE(Translate(program()).done()); // moved since the snapshot
    // A full copy, not a reference, as the editor changes the figure in place.
    const FigureStore before = program().figure;
    const QImage canvas = Canvas();
    const QImage panel = Panel();
    const int positions = main->lesson().record().size();
    Edit([&](VertexEditorWindow& d) {
        Select(d, 0);
        Type(Child<QLineEdit>(d, "TextX"), QStringLiteral("7"));
        PressEnter(Child<QLineEdit>(d, "TextX"));
        Click(Child<QPushButton>(d, "cmdApend"));
        // Makes sure the edit showed on the canvas; otherwise finding the old picture again would
        // prove nothing.
        ASSERT_NE(Canvas(), canvas);
        Click(Child<QPushButton>(d, "cmdCancel"));
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(lastResult, QDialog::Rejected);
    EXPECT_EQ(program().figure.vertexCount, 3);
    EXPECT_EQ(ToQString(program().figure.wire), QStringLiteral("@A-B-C-A"));
    // Goes over every slot and not just the three in use, as the appended vertex was written
    // beyond them.
    for (int i = 0; i < kVertexSlots; ++i) {
        EXPECT_TRUE(SameVertex(program().figure.vertices[i], before.vertices[i])) << i;
        EXPECT_TRUE(SameVertex(program().figure.savedVertices[i], before.savedVertices[i])) << i;
    }
    EXPECT_EQ(Canvas(), canvas);
    EXPECT_EQ(Panel(), panel);
    EXPECT_TRUE(Child<QRadioButton>(*main, "optNameOff")->isChecked());
    EXPECT_EQ(program().state.showNames, kFalse);
    EXPECT_EQ(main->lesson().record().size(), positions);
    EXPECT_FALSE(main->lesson().canUndo()) << "nothing happened to undo";
}

TEST_F(VertexEditorWindowTest, RefreshVertexListRewritesEntriesWithoutAddingAny)
{
    UseTriangle();
    Edit([&](VertexEditorWindow& d) {
        // Written behind the editor's back, so the list is out of date until RefreshVertexList.
        // Slot 3 lies past the count of 3 and must not turn up as an entry.
        program().figure.vertices[0] = Vertex{9, 8, 7};
        program().figure.vertices[3] = Vertex{1, 1, 1};
        d.RefreshVertexList();
        EXPECT_EQ(Entries(d), (QStringList{QStringLiteral("A( 9, 8, 7)"), QStringLiteral("B( 2, 0, 0)"),
                                           QStringLiteral("C( 0, 3, 0)")}));
    });
}

} // namespace
