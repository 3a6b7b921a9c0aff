// SPDX-License-Identifier: GPL-3.0-or-later
// The 記録 window: the table of positions following the lesson live, its decimals and tool tips,
// copy and CSV, the highlight of a selected position and positions in colour.
#include "LessonFixture.h"
#include "MainWindowFixture.h"

#include "core/display/CanvasSetup.h"
#include "core/display/TraceDrawing.h"
#include "core/model/Messages.h"
#include "core/model/RecordTexts.h"
#include "platform/core/QtText.h"
#include "platform/core/RecordFile.h"
#include "platform/ui/MsgBox.h"
#include "support/DesktopCanvas.h"
#include "support/SmallDisk.h"
#include "windows/RecordWindow.h"
#include "windows/ContinuousWindow.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableView>

namespace {

// Each test starts from the loaded triangle A(-6, -5, 0), B(-2, -5, 0), C(-4, -2, 0), which is
// position 1 of the record. The expected coordinates below are all worked out from it.
class RecordWindowTest : public LessonTest {
protected:
    void SetUp() override
    {
        LessonTest::SetUp();
        Load(QStringLiteral("三角形.usd"), kTriangleFile);
    }

    // Opens the window by its key and finds it among the main window's children. A fatal assertion
    // cannot be used in a function that returns a value, so the callers check for null themselves
    // before going on.
    RecordWindow* Open()
    {
        Press("Ctrl+L");
        auto* window = main->findChild<RecordWindow*>();
        EXPECT_NE(window, nullptr);
        return window;
    }

    QTableView* Table(RecordWindow* window) { return Child<QTableView>(*window, "grdKiroku"); }

    static QString Cell(QTableView* table, int row, int column)
    {
        return table->model()->index(row, column).data().toString();
    }

    // A click on the row's first cell: that row alone is selected.
    static void SelectRow(QTableView* table, int row)
    {
        // The cell's rectangle is in the viewport's coordinates, so the click must go to the
        // viewport and not to the table. The row has to be scrolled into view for the click to hit
        // it.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(table->model()->index(row, 0)).center());
    }

    // The trace as the lesson's record, redrawn on a fresh surface.
    QImage Redrawn(bool coloured)
    {
        // Axes first, then the trace over them, from the record alone. Comparing this with the
        // window's canvas shows that nothing drawn earlier was left behind on it.
        rt::Canvas drawingArea = desktop::NewDrawingArea();
        DrawAxes(program().state, drawingArea);
        DrawTrace(program().state, drawingArea, record(), program().state.showNames != 0, true, coloured);
        return desktop::ImageOf(drawingArea);
    }

    // One step moves the figure by (1, 0, 0), so after n steps every x is n greater and the record
    // has n + 1 positions.
    void Step() { Click(mainwindow::Control(*main, "imgIdou")); }

    // 正確な値でコピー・保存: the copy and the CSV with every digit.
    static void ChooseExactValues(RecordWindow* window)
    {
        Child<QCheckBox>(*window, "chkSeikaku")->setChecked(true);
    }
};

TEST_F(RecordWindowTest, OpensWithTheRecordAsATableOfPositions)
{
    // Stepping before the window is opened shows that it takes over what is already recorded, and
    // not just what follows.
    Step();
    RecordWindow* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isModal());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("記録"));
    QTableView* table = Table(window);
    ASSERT_EQ(table->model()->rowCount(), 2);
    // The number, the operation and one column for each of the triangle's three vertices.
    ASSERT_EQ(table->model()->columnCount(), 5);
    QStringList header;
    for (int c = 0; c < 5; ++c)
        header.append(table->model()->headerData(c, Qt::Horizontal).toString());
    EXPECT_EQ(header, (QStringList{QStringLiteral("番号"), QStringLiteral("操作"), QStringLiteral("A"), QStringLiteral("B"),
                                   QStringLiteral("C")}));
    EXPECT_EQ(Cell(table, 0, 1), QStringLiteral("読み込み"));
    EXPECT_EQ(Cell(table, 0, 2), QStringLiteral("A(-6.00, -5.00, 0.00)"));
    EXPECT_EQ(Cell(table, 1, 0), QStringLiteral("2"));
    EXPECT_EQ(Cell(table, 1, 1), QStringLiteral("平行移動( 1, 0, 0)"));
    // C started at x = -4 and moved by 1. The mark after the name counts the steps: none in the
    // first row, one here.
    EXPECT_EQ(Cell(table, 1, 4), QStringLiteral("C′(-3.00, -2.00, 0.00)"));
    // Asked of B's cell, the tool tip still lists all the vertices of the position, and it does
    // not follow the two decimals of the cells.
    EXPECT_EQ(table->model()->index(1, 3).data(Qt::ToolTipRole).toString(),
              QStringLiteral("A′(-5,-5, 0)\nB′(-1,-5, 0)\nC′(-3,-2, 0)"));

    auto* decimals = Child<QSpinBox>(*window, "spnKeta");
    EXPECT_EQ(decimals->value(), 2);
    EXPECT_EQ(decimals->minimum(), 0);
    EXPECT_EQ(decimals->maximum(), 4);
    // Changing the value rewrites the cells at once and is stored in the lesson, where code
    // outside this window reads it too.
    decimals->setValue(0);
    EXPECT_EQ(Cell(table, 1, 4), QStringLiteral("C′(-3, -2, 0)"));
    EXPECT_EQ(lesson().decimals(), 0); // a printout of the table rounds alike
    EXPECT_EQ(ToQString(RecordTableRows(record(), lesson().decimals())[1][4]), QStringLiteral("C′(-3, -2, 0)"));
    decimals->setValue(4);
    EXPECT_EQ(Cell(table, 1, 4), QStringLiteral("C′(-3.0000, -2.0000, 0.0000)"));
    EXPECT_FALSE(Child<QCheckBox>(*window, "chkIro")->isChecked());
    EXPECT_EQ(Child<QCheckBox>(*window, "chkIro")->text(), QStringLiteral("位置ごとに色を変える"));
}

TEST_F(RecordWindowTest, FollowsNewStepsLiveAndShowsTheNewest)
{
    RecordWindow* window = Open();
    ASSERT_NE(window, nullptr);
    QTableView* table = Table(window);
    // Enough rows to overflow the table: the loaded position and 40 steps make 41.
    for (int i = 0; i < 40; ++i)
        Step();
    // The rows are waited for, not read straight after the last click, so the table may catch up
    // once events are handled.
    EXPECT_TRUE(WaitFor([&] { return table->model()->rowCount() == 41; }));
    EXPECT_EQ(Cell(table, 40, 0), QStringLiteral("41"));
    // A started at x = -6, and 40 steps bring it to 34. By now the primes have given way to a
    // number in brackets.
    EXPECT_EQ(Cell(table, 40, 2), QStringLiteral("A⁽⁴⁰⁾(34.00, -5.00, 0.00)"));
    QScrollBar* scroll = table->verticalScrollBar();
    // Without something to scroll, the next check would hold trivially with 0 on both sides.
    EXPECT_GT(scroll->maximum(), 0);
    EXPECT_EQ(scroll->value(), scroll->maximum());

    // Clearing the trace empties the record and with it the table. Undo has to bring back all 41
    // rows and scroll to the newest again.
    Click(mainwindow::Control(*main, "cmdSenClear"));
    EXPECT_EQ(table->model()->rowCount(), 0);
    Press("Ctrl+Z", table); // the main window's keys work in the 記録 window too
    EXPECT_EQ(table->model()->rowCount(), 41);
    EXPECT_EQ(scroll->value(), scroll->maximum());
}

TEST_F(RecordWindowTest, LongRunKeepsTheNewestPositionsAndTheRowsFollow)
{
    RecordWindow* window = Open();
    ASSERT_NE(window, nullptr);
    QTableView* table = Table(window);
    // Ten thousand repeats on top of the loaded position make 10001 positions, one more than the
    // record keeps.
    Drive<ContinuousWindow>(&MainWindow::OpenContinuous, [&](ContinuousWindow& d) {
        Type(Child<QLineEdit>(d, "txtCMD"), QStringLiteral("T"));
        Type(Child<QLineEdit>(d, "txtNrepeat"), QStringLiteral("10000"));
        Click(Child<QPushButton>(d, "cmdOK"));
    });
    // The limit is 10000. Going over it drops positions 1 to 5000, and 5001 to 10001 remain, which
    // is 5001 positions.
    const int kept = LessonRecord::kMostPositions / 2 + 1;
    ASSERT_EQ(record().size(), kept);
    EXPECT_TRUE(WaitFor([&] { return table->model()->rowCount() == kept; }));
    // The rows keep their original numbers and are not counted anew, so the first one left is
    // 5001. That this equals the number of rows is chance: 10001 less the 5000 dropped.
    EXPECT_EQ(Cell(table, 0, 0), QString::number(LessonRecord::kMostPositions / 2 + 1));
    EXPECT_EQ(Cell(table, kept - 1, 0), QStringLiteral("10001"));
    EXPECT_EQ(Cell(table, kept - 1, 1), QStringLiteral("平行移動( 1, 0, 0)"));
    // Only the last position of a continuous run names the operation; the ones before it carry the
    // general word.
    EXPECT_EQ(Cell(table, kept - 2, 1), QStringLiteral("連続変形"));
    // Regression: the oldest half went without a word; the heading says so.
    EXPECT_EQ(table->model()->headerData(1, Qt::Horizontal).toString(),
              QStringLiteral("操作（位置 1〜5000 は、記録が 10000 位置を超えたので消えました。）"));
}

// The fault: Ctrl+C and コピー copied the whole record whatever rows were selected, only one row
// could be selected, and the copied text had no header row.
TEST_F(RecordWindowTest, CopyTakesTheSelectedPositionsOrAllUnderTheCsvHeader)
{
    Step();
    RecordWindow* window = Open();
    ASSERT_NE(window, nullptr);
    // With exact values the expected texts hold -6 and not -6.00, whatever the table's decimals
    // are.
    ChooseExactValues(window);
    const QString header = QStringLiteral("番号\t操作\t頂点\tx\ty\tz\n");
    const QString first = QStringLiteral("1\t読み込み\tA\t-6\t-5\t0\n1\t読み込み\tB\t-2\t-5\t0\n1\t読み込み\tC\t-4\t-2\t0\n");
    // One line for each vertex, with the position's number and operation repeated. The vertex
    // names have no primes here, unlike in the table.
    const QString second = QStringLiteral("2\t平行移動( 1, 0, 0)\tA\t-5\t-5\t0\n2\t平行移動( 1, 0, 0)\tB\t-1\t-5\t0\n"
                                          "2\t平行移動( 1, 0, 0)\tC\t-3\t-2\t0\n");
    QTableView* table = Table(window);
    // The clipboard is emptied before each copy, so text left by the previous one cannot pass for
    // a new result.
    auto copied = [&](bool byKey) {
        QGuiApplication::clipboard()->clear();
        if (byKey) {
            table->setFocus();
            Press("Ctrl+C", table);
        } else {
            Click(Child<QPushButton>(*window, "cmdCopy"));
        }
        return QGuiApplication::clipboard()->text();
    };
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "Ctrl+C" : "コピー");
        // The first pass ends with both rows selected, so the second has to begin by clearing
        // them.
        table->clearSelection();
        EXPECT_EQ(copied(byKey), header + first + second) << "none selected: all";
        table->setCurrentIndex(table->model()->index(1, 2)); // the position, not just this cell
        EXPECT_EQ(copied(byKey), header + second);
        // Ctrl+click adds the other row; both are copied in the record's order.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          table->visualRect(table->model()->index(0, 0)).center());
        // Row 1 was selected before row 0, yet position 1 comes first in the text: the order is
        // the record's and not that of the clicks.
        EXPECT_EQ(table->selectionModel()->selectedRows().size(), 2);
        EXPECT_EQ(copied(byKey), header + first + second);
    }
}

TEST_F(RecordWindowTest, RowsKeepOneHeightThatHoldsTheirTextAtEveryZoom)
{
    Step();
    RecordWindow* window = Open();
    ASSERT_NE(window, nullptr);
    QTableView* table = Table(window);
    // Up to double size and back again, so that the row height has to follow the font in both
    // directions.
    for (const double factor : {1.0, 2.0, 1.0}) {
        main->SetZoom(factor);
        // Measured after the zoom, since the font and with it the least height for a row have
        // changed.
        const int line = table->fontMetrics().height();
        EXPECT_EQ(table->verticalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
        for (int row = 0; row < table->model()->rowCount(); ++row) {
            EXPECT_EQ(table->rowHeight(row), table->rowHeight(0)) << factor;
            EXPECT_GE(table->rowHeight(row), line) << factor;
        }
    }
}

TEST_F(RecordWindowTest, SaveWritesTheCsvWhereTheDialogSays)
{
    Step();
    RecordWindow* window = Open();
    ASSERT_NE(window, nullptr);
    ChooseExactValues(window);
    const QString path = PathOf(QStringLiteral("授業の記録.csv"));
    QString answer;
    // The asker reads the variable by reference, so assigning the path below changes the answer of
    // the next save without installing another asker.
    window->SetPathAsker([&](QWidget&) { return answer; });
    Click(Child<QPushButton>(*window, "cmdSave")); // cancelled: nothing written
    EXPECT_FALSE(QFile::exists(path));
    answer = path;
    Click(Child<QPushButton>(*window, "cmdSave"));
    EXPECT_TRUE(boxes.shown().isEmpty());
    // The file begins with the UTF-8 byte order mark and its lines end in CR LF. The translation
    // holds commas and is therefore quoted, while the loading entry is written bare.
    EXPECT_EQ(ReadBytes(path), QByteArrayLiteral("\xEF\xBB\xBF") +
                                   QStringLiteral("番号,操作,頂点,x,y,z\r\n"
                                                  "1,読み込み,A,-6,-5,0\r\n1,読み込み,B,-2,-5,0\r\n1,読み込み,C,-4,-2,0\r\n"
                                                  "2,\"平行移動( 1, 0, 0)\",A,-5,-5,0\r\n"
                                                  "2,\"平行移動( 1, 0, 0)\",B,-1,-5,0\r\n"
                                                  "2,\"平行移動( 1, 0, 0)\",C,-3,-2,0\r\n")
                                       .toUtf8());
}

TEST_F(RecordWindowTest, CopyAndSaveWriteTheTablesDecimalsUnlessExactValuesAreChosen)
{
    // A single repeat with the factors 0.5, 0.5 and 1 gives coordinates with a fraction, so
    // rounded and exact output can be told apart.
    Drive<ContinuousWindow>(&MainWindow::OpenContinuous, [&](ContinuousWindow& d) {
        Type(Child<QLineEdit>(d, "txtCMD"), QStringLiteral("S"));
        Type(Child<QLineEdit>(d, "Text7"), QStringLiteral(".5"));
        Type(Child<QLineEdit>(d, "Text8"), QStringLiteral(".5"));
        Type(Child<QLineEdit>(d, "Text9"), QStringLiteral("1"));
        Type(Child<QLineEdit>(d, "txtNrepeat"), QStringLiteral("1"));
        Click(Child<QPushButton>(d, "cmdOK"));
    });
    RecordWindow* window = Open();
    ASSERT_NE(window, nullptr);
    auto* exact = Child<QCheckBox>(*window, "chkSeikaku");
    EXPECT_FALSE(exact->isChecked());
    EXPECT_EQ(exact->text(), QStringLiteral("正確な値でコピー・保存"));
    // A(-6, -5, 0) halved: (-3, -2.5, 0), as the table shows it.
    EXPECT_EQ(Cell(Table(window), 1, 2), QStringLiteral("A′(-3.00, -2.50, 0.00)"));
    const QString path = PathOf(QStringLiteral("記録.csv"));
    window->SetPathAsker([&](QWidget&) { return path; });
    // The operation's text is read from the table and reused in the expectations. The check after
    // it makes sure that a factor typed as .5 is not shown without its leading zero.
    const QString operation = Cell(Table(window), 1, 1);
    EXPECT_FALSE(operation.contains(QStringLiteral(" ."))) << operation.toStdString();

    Click(Child<QPushButton>(*window, "cmdCopy"));
    QStringList lines = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
    EXPECT_EQ(lines.value(4), QStringLiteral("2\t") + operation + QStringLiteral("\tA\t-3.00\t-2.50\t0.00"));
    // The selected position alone, in the table's decimals too.
    SelectRow(Table(window), 1);
    Click(Child<QPushButton>(*window, "cmdCopy"));
    lines = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
    EXPECT_EQ(lines.value(0), QStringLiteral("番号\t操作\t頂点\tx\ty\tz"));
    EXPECT_EQ(lines.value(1), QStringLiteral("2\t") + operation + QStringLiteral("\tA\t-3.00\t-2.50\t0.00"));
    EXPECT_EQ(lines.size(), 5); // the header, three vertices and the last line's end
    Table(window)->clearSelection();
    Child<QSpinBox>(*window, "spnKeta")->setValue(1);
    Click(Child<QPushButton>(*window, "cmdSave"));
    EXPECT_TRUE(ReadBytes(path).contains(QStringLiteral(",A,-3.0,-2.5,0.0\r\n").toUtf8()));

    // The spin box still stands at 1, which would give -3.0. Getting -3 shows that exact values
    // take precedence over the table's decimals.
    ChooseExactValues(window);
    Click(Child<QPushButton>(*window, "cmdCopy"));
    lines = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
    EXPECT_EQ(lines.value(4), QStringLiteral("2\t") + operation + QStringLiteral("\tA\t-3\t-2.5\t0"));
    Click(Child<QPushButton>(*window, "cmdSave"));
    EXPECT_TRUE(ReadBytes(path).contains(QStringLiteral(",A,-3,-2.5,0\r\n").toUtf8()));
}

TEST_F(RecordWindowTest, SaveAsksThroughAStandardFileDialogForACsvFile)
{
    RecordWindow* window = Open();
    ASSERT_NE(window, nullptr);
    ChooseExactValues(window);
    // Set up before the click, so that it is already in place when the dialog opens. An assertion
    // that fails in it leaves only the lambda, not the test.
    WhenModalShown([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(dialog->nameFilters(), QStringList{QStringLiteral("CSV (*.csv)")});
        EXPECT_EQ(Child<QLineEdit>(*dialog, "fileNameEdit")->text(), QStringLiteral("記録.csv"));
        dialog->setDirectory(folder);
        Type(Child<QLineEdit>(*dialog, "fileNameEdit"), QStringLiteral("三角形の記録")); // no suffix typed
        // QFileDialog makes accept protected, while in QDialog it is public, so the call goes
        // through the base class and still reaches the dialog's own override.
        static_cast<QDialog*>(dialog)->accept(); // as its save button does
    });
    Click(Child<QPushButton>(*window, "cmdSave"));
    // The name was typed without a suffix and the file is found with .csv. The bytes match because
    // exact values were chosen; in the table's decimals they would differ.
    EXPECT_EQ(ReadBytes(PathOf(QStringLiteral("三角形の記録.csv"))), ToQByteArray(RecordCsvBytes(record())));
}

TEST_F(RecordWindowTest, FailedSaveTellsTheUserAndKeepsTheOldFile)
{
    folder = tmp.path() + QStringLiteral("/小さいディスク");
    SmallDisk disk(folder);
    if (!disk.mounted())
        GTEST_SKIP() << disk.reason();
    // 301 positions of three vertices make 903 lines besides the header, far more than the one
    // short line of the old file.
    for (int i = 0; i < 300; ++i)
        Step();
    const QString path = PathOf(QStringLiteral("記録.csv"));
    const QByteArray old = QByteArrayLiteral("前の記録\r\n");
    WriteBytes(path, old);
    // The disk is filled only after the old file is on it, or that file could not have been
    // written.
    disk.Fill();
    RecordWindow* window = Open();
    ASSERT_NE(window, nullptr);
    window->SetPathAsker([&](QWidget&) { return path; });
    boxes.AcceptOkBoxes();
    Click(Child<QPushButton>(*window, "cmdSave"));
    // Regression: it said " 61書き込みエラーです", without the file's name or the reason.
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("「") + path + QStringLiteral("」に書き込めませんでした。\r\nディスクの空きがありません。")});
    EXPECT_EQ(boxes.shown().last().style, rt::MbExclamation);
    EXPECT_EQ(boxes.shown().last().title, QStringLiteral("確認"));
    // The old content has to survive byte for byte: a save that fails may neither empty the file
    // nor leave half of the new one in its place.
    EXPECT_EQ(ReadBytes(path), old);
}

TEST_F(RecordWindowTest, SelectedRowIsHighlightedUntilTheSelectionEnds)
{
    Step();
    Step();
    // The canvas before anything was selected. Every later comparison with it asks whether the
    // highlight has gone without leaving a pixel.
    const QImage trace = Canvas();
    RecordWindow* window = Open();
    ASSERT_NE(window, nullptr);
    QTableView* table = Table(window);

    SelectRow(table, 1);
    EXPECT_NE(Canvas(), trace);
    // The top byte of a QRgb is the alpha. It is set on both sides of the comparison, so only the
    // colours are compared.
    const QRgb highlight = HighlightColour() | 0xFF000000u;
    // The origin lies at pixel (160, 160), a unit is 16 pixels and y grows downwards on the
    // canvas, so B′ is at (144, 240). The pixel looked at is 4 further right.
    const QPoint b = QPoint(160 + 16 * -1, 160 + 16 * 5); // B′(-1, -5, 0), flat view
    EXPECT_EQ(Canvas().pixel(b.x() + 4, b.y()) | 0xFF000000u, highlight);
    SelectRow(table, 0);
    EXPECT_EQ(Canvas().pixel(b.x() + 4, b.y()), trace.pixel(b.x() + 4, b.y())) << "position 2 is no longer highlighted";
    table->clearSelection();
    EXPECT_EQ(Canvas(), trace);

    // A step while a row is selected: the selection ends first, and nothing of the highlight
    // stays in the trace or in what undo puts back.
    SelectRow(table, 0);
    Step();
    EXPECT_TRUE(table->selectionModel()->selectedRows().isEmpty());
    main->Undo();
    EXPECT_EQ(Canvas(), trace);

    // Several rows: every one of them is highlighted.
    SelectRow(table, 1);
    // Shift extends the selection from row 1 to row 2, so positions 2 and 3 are both selected.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                      table->visualRect(table->model()->index(2, 0)).center());
    ASSERT_EQ(table->selectionModel()->selectedRows().size(), 2);
    // After two steps C has moved from x = -4 to -2, which puts it at pixel (128, 192).
    const QPoint c = QPoint(160 + 16 * -2, 160 + 16 * 2); // C″(-2, -2, 0)
    EXPECT_EQ(Canvas().pixel(b.x() + 4, b.y()) | 0xFF000000u, highlight);
    EXPECT_EQ(Canvas().pixel(c.x() + 4, c.y()) | 0xFF000000u, highlight);

    // The window is closed with a row still selected. Closing has to take the highlight off the
    // canvas, as clearing the selection did.
    SelectRow(table, 2);
    Click(Child<QPushButton>(*window, "cmdClose"));
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(Canvas(), trace);
}

TEST_F(RecordWindowTest, PositionsInColourRedrawTheTraceAndFollowNewSteps)
{
    Step();
    Step();
    const QImage plain = Canvas();
    RecordWindow* window = Open();
    ASSERT_NE(window, nullptr);
    auto* colours = Child<QCheckBox>(*window, "chkIro");
    Click(colours);
    ASSERT_TRUE(colours->isChecked());
    EXPECT_EQ(Canvas(), Redrawn(true));
    // Half way along A′C′ of position 2, from (-5, -5) to (-3, -2), which no other line crosses.
    const QPoint middle(160 + 16 * -4, 160 + 8 * 7);
    EXPECT_EQ(QColor(Canvas().pixel(middle)), PositionColour(2));

    Step();
    EXPECT_EQ(Canvas(), Redrawn(true)) << "a new step joins the coloured trace";
    // Position 4 is position 2 moved by two units, so the same point of its edge lies 32 pixels to
    // the right.
    EXPECT_EQ(QColor(Canvas().pixel(middle + QPoint(32, 0))), PositionColour(4));

    // Colouring is a step of its own for undo, so it takes two to get back to the plain picture.
    // The check box keeps its tick through both, and therefore the click below switches the
    // colours off.
    main->Undo(); // the step
    main->Undo(); // the colours
    EXPECT_EQ(Canvas(), plain);
    Click(colours);
    EXPECT_FALSE(colours->isChecked());
    EXPECT_EQ(Canvas(), Redrawn(false));
}

} // namespace
