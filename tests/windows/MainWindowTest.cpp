// SPDX-License-Identifier: GPL-3.0-or-later
// The main window at work: start-up, the buttons, the display options, the catalogue list and
// the list width bar.
#include "MainWindowFixture.h"

#include "core/display/CanvasSetup.h"
#include "core/display/Projection.h"
#include "core/display/ReportPanel.h"
#include "core/files/FigureFile.h"
#include "core/model/Messages.h"
#include "core/model/Transformations.h"
#include "core/runtime/Cp932.h"
#include "platform/core/FileSource.h"
#include "platform/core/QtText.h"
#include "platform/ui/Palette.h"
#include "support/DecimalCommaLocale.h"
#include "support/DesktopCanvas.h"
#include "support/ModalDriver.h"
#include "windows/RunDriver.h"
#include "windows/TranslationWindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QListWidget>
#include <QPointer>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cmath>

using namespace mainwindow;

namespace {

// Clicks through a live main window and compares what it then shows with pictures built on the
// spot. The fixture holds the shared state: the window, its program with figure and display state,
// the scripted message boxes and the count of end requests. Expected canvases come from
// FreshDrawing() or AxesOnly(), worked out from the program's state at that moment, and expected
// panels from a title printed on a new report panel, so images must match pixel for pixel.
// StartOn() starts on another catalogue folder; its files must be written, and answers to boxes
// queued, before that call.
QImage PanelShowing(const QString& title)
{
    rt::Canvas panel = desktop::NewReportPanel();
    PrintOnPanel(panel, 0, 1, ToUtf16(title));
    return desktop::ImageOf(panel);
}

// The figure of a file as read from the disk.
FigureStore StoredFigure(const QString& path)
{
    FigureStore figure;
    rt::FileSource source(path);
    // EXPECT rather than ASSERT, because ASSERT_TRUE returns without a value and does not compile
    // in a function that returns a FigureStore. After a failed read the figure is still returned,
    // and the message names the path.
    EXPECT_TRUE(ReadFigure(figure, source, ToUtf16(path)).outcome.done()) << path.toStdString();
    return figure;
}

QRadioButton* Option(const MainWindow& window, const char* name)
{
    // qobject_cast gives null for a control of another class, so the name passed must be that of a
    // radio button: the callers use the result directly.
    return qobject_cast<QRadioButton*>(Control(window, name));
}

QListWidget* List(const MainWindow& window)
{
    return qobject_cast<QListWidget*>(Control(window, "lstZukei"));
}

void ClickEntry(QListWidget* list, int row)
{
    // A failed ASSERT leaves this helper alone; the calling test runs on.
    ASSERT_NE(list, nullptr);
    // visualItemRect() is in viewport coordinates, so an entry scrolled out of sight would have
    // its centre outside the viewport and the click would miss it.
    list->scrollToItem(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

// The vertices in use (both figures of the same count) are equal, bit for bit.
bool SameVertices(const FigureStore& a, const FigureStore& b)
{
    // Must come first: the loop below takes its bound from one figure and indexes both with it.
    if (a.vertexCount != b.vertexCount)
        return false;
    for (int i = 0; i < a.vertexCount; ++i) {
        const Vertex& u = a.vertices[i];
        const Vertex& v = b.vertices[i];
        // Exact comparison without a tolerance. 0 and -0 count as equal, and a NaN coordinate
        // makes the figures differ.
        if (u.x != v.x || u.y != v.y || u.z != v.z)
            return false;
    }
    return true;
}

// Closes any modal window that shows up while it lives, and counts them.
class NoModalExpected {
public:
    NoModalExpected()
    {
        // A modal dialog runs its own event loop inside the click that opened it, and the timer
        // goes on firing in that loop. Closing the dialog from here lets the click return;
        // otherwise the test would hang. The lambda holds this, so the object has to stay where it
        // was made.
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            // One window per tick: with nested dialogs the one beneath is met at a later tick.
            if (QWidget* modal = QApplication::activeModalWidget()) {
                ++shown_;
                modal->close();
            }
        });
        poll_.start(5);
    }
    int shown() const { return shown_; }

private:
    QTimer poll_;
    // Ticks that found a modal window, so a dialog that refuses to close is counted again.
    int shown_ = 0;
};

void WriteCp932(const QString& path, const QString& text)
{
    // Opened without the Text flag, so line ends reach the disk as the caller wrote them. The
    // destructor closes and flushes the file, which makes it complete before the caller goes on to
    // StartOn().
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(ToQByteArray(rt::EncodeCp932(ToUtf16(text))));
}

} // namespace

// ---- Start-up --------------------------------------------------------------------------------

TEST_F(MainWindowTest, StartUpDrawsTheFirstCatalogueFigureOverTheThreeDimensionalAxes)
{
    QListWidget* list = List(*window);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->count(), 20);
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("立方体"));

    Program stored;
    // The reference is read from the same folder the window started on, so the test compares the
    // loaded figure with its file and needs no coordinates of its own.
    stored.figure = StoredFigure(QDir(ToQString(program().programFolder)).filePath(QStringLiteral("cube.dat")));
    EXPECT_EQ(program().figure.wire, stored.figure.wire);
    EXPECT_EQ(program().figure.vertexCount, stored.figure.vertexCount);
    EXPECT_TRUE(SameVertices(program().figure, stored.figure));

    EXPECT_EQ(program().state.displayMode, 3);
    EXPECT_TRUE(Option(*window, "opt3D")->isChecked());
    EXPECT_EQ(Canvas(), FreshDrawing(program(), true));

    // Vertex 2 carries its circle in palette colour 2 where the pixel mapping puts it.
    const PixelPoint at = ProjectVertex(Projection::Of(program().state), program().figure.vertices[2]);
    // The projected position is fractional; nearbyint() picks the nearest whole pixel before the
    // canvas is read.
    EXPECT_EQ(desktop::PixelAt(window->drawingArea(), int(std::nearbyint(at.x)), int(std::nearbyint(at.y))), rt::PaletteColour(2));
    // The z axis runs down to the left, in palette colour 12, away from the figure.
    EXPECT_TRUE(ColumnHasColour(Canvas(), 40, 195, 215, 12));

    // The title stands on row 1 of the panel: nothing on row 0.
    EXPECT_EQ(TextPixelsInRows(*window, 0, 15), 0);
    // Text rows are 16 pixels high here: row 1 covers pixel rows 16 to 31.
    EXPECT_GT(TextPixelsInRows(*window, 16, 31), 0);
    EXPECT_EQ(desktop::ImageOf(window->reportPanel()), PanelShowing(QStringLiteral("立方体")));
}

// Regression: with LANG=de_DE.UTF-8 the first catalogue figure, the cube, was drawn as one
// point at the origin and the display switched to two dimensions.
TEST_F(MainWindowTest, StartUpUnderADecimalCommaLocaleShowsTheCubeInThreeDimensions)
{
    // The reference figure and canvas are taken before the locale changes, from the window the
    // fixture has already started. Read later, they could carry the same misreading as the figure
    // under test, and the comparison would prove nothing.
    Program stored;
    stored.figure = StoredFigure(QDir(ToQString(program().programFolder)).filePath(QStringLiteral("cube.dat")));
    const QImage drawn = Canvas();

    // In force until the end of the test, so the whole second start-up runs under it.
    const DecimalCommaLocale locale;
    // Without a working decimal-comma locale the rest would pass and test nothing, so the test
    // stops here and gives the reason.
    ASSERT_TRUE(locale.active()) << locale.why();
    StartOn(qEnvironmentVariable("FIGURAN_DATA"));
    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_EQ(program().state.displayMode, 3);
    EXPECT_TRUE(Option(*window, "opt3D")->isChecked());
    ASSERT_EQ(program().figure.vertexCount, stored.figure.vertexCount);
    EXPECT_TRUE(SameVertices(program().figure, stored.figure));
    EXPECT_EQ(Canvas(), drawn);
}

TEST_F(MainWindowTest, StartUpShowsTheWindowCentredWithItsCaption)
{
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("GEOMIRA フィグラン  Version 1.3\u3000トベリン 00/12/15"));
    // The frame is measured with its title bar and borders, not just the client area.
    const QRect screen = window->screen()->geometry();
    const QPoint offset = window->frameGeometry().center() - screen.center();
    // QRect::center() rounds to whole pixels, so a difference of one pixel is still centred.
    EXPECT_LE(std::abs(offset.x()), 1);
    EXPECT_LE(std::abs(offset.y()), 1);
}

TEST_F(MainWindowTest, EmptyCatalogueStartsWithTheAxesAndThePromptAndNothingSelected)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("空の図形集"));
    ASSERT_TRUE(QDir().mkpath(folder));
    // The index exists but is empty. That is what sets this case apart from a missing index, which
    // brings up a message box.
    WriteCp932(QDir(folder).filePath(QStringLiteral("index.ind")), QString());

    StartOn(folder);
    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_EQ(List(*window)->count(), 0);
    EXPECT_EQ(List(*window)->currentRow(), -1);
    EXPECT_EQ(Canvas(), AxesOnly(program()));
    EXPECT_EQ(TextPixelsInRows(*window, 0, 15), 0);
    // The prompt is looked for from row 1 down to the last pixel row, since its length in rows is
    // not fixed here.
    EXPECT_GT(TextPixelsInRows(*window, 16, desktop::SizeOf(window->reportPanel()).height() - 1), 0);

    // Nothing fails later: the buttons and options work on the empty figure.
    for (const char* name : {"cmdDispAll", "cmdSenClear", "cmdReset", "imgDispAll"})
        LeftClick(Control(*window, name));
    LeftClick(Option(*window, "opt2D"));
    LeftClick(Option(*window, "optNameOn"));
    // Without a position, mouseClick() hits the middle of the viewport, where an empty list has no
    // entry.
    QTest::mouseClick(List(*window)->viewport(), Qt::LeftButton);
    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_EQ(program().state.displayMode, 2);
    // AxesOnly() is worked out anew, so after opt2D this asks for the axes of the two-dimensional
    // view, not those seen at start.
    EXPECT_EQ(Canvas(), AxesOnly(program()));
}

TEST_F(MainWindowTest, MissingIndexIsReportedAndStartsCleanly)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("図形なし"));
    ASSERT_TRUE(QDir().mkpath(folder));

    // Queued beforehand, because the box comes up while StartOn() is still running.
    boxes.Answer(rt::IdOk);
    StartOn(folder);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown()[0].text,
              ToQString(msg::kNoFilePrefix) + folder + QStringLiteral("/index.ind") + ToQString(msg::kNoFileSuffix));
    EXPECT_EQ(boxes.shown()[0].style, rt::MbOkOnly);
    EXPECT_EQ(List(*window)->count(), 0);
    EXPECT_EQ(List(*window)->currentRow(), -1);
    EXPECT_EQ(Canvas(), AxesOnly(program()));

    LeftClick(Control(*window, "cmdDispAll"));
    LeftClick(Control(*window, "cmdReset"));
    // shown() keeps the earlier box, so a count still at 1 means that neither button reported the
    // missing index again.
    EXPECT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(Canvas(), AxesOnly(program()));
}

// ---- Buttons ---------------------------------------------------------------------------------

TEST_F(MainWindowTest, ClearLeavesTheAxesOnlyAndDisplayDrawsTheFigureAgain)
{
    const QImage startCanvas = Canvas();
    struct Step {
        const char* control;
        bool figureShown;
    };
    // Clearing and drawing alternate, so each step has to change the canvas; a button that did
    // nothing would leave the previous picture and fail.
    const Step steps[] = {
        {"cmdSenClear", false}, {"cmdDispAll", true}, {"imgSenClear", false}, {"imgDispAll", true},
    };
    for (const Step& step : steps) {
        LeftClick(Control(*window, step.control));
        EXPECT_EQ(Canvas(), step.figureShown ? startCanvas : AxesOnly(program())) << step.control;
    }
    // 消去 leaves the report panel alone.
    window->ShowLoadedName(QStringLiteral("立方体"));
    // Taken with a name on the panel, so that wiping it would show as a difference.
    const QImage panel = desktop::ImageOf(window->reportPanel());
    LeftClick(Control(*window, "cmdSenClear"));
    EXPECT_EQ(desktop::ImageOf(window->reportPanel()), panel);
}

TEST_F(MainWindowTest, DisplayReplacesEarlierPositionsByOneFreshDrawing)
{
    // The figure moves by one step, and DrawFigure() then paints it over the start-up drawing.
    ASSERT_TRUE(Translate(program()).done());
    window->DrawFigure();
    EXPECT_NE(Canvas(), FreshDrawing(program(), true)); // two positions on the canvas
    LeftClick(Control(*window, "cmdDispAll"));
    EXPECT_EQ(Canvas(), FreshDrawing(program(), true));
}

TEST_F(MainWindowTest, ResetAfterTranslationPutsTheFigureBackAndRedraws)
{
    const Vertex before = program().figure.vertices[0];
    ASSERT_TRUE(Translate(program()).done());
    window->DrawFigure();
    // The step adds 1 to x. Checking it here makes sure there is a move to undo; otherwise a reset
    // that did nothing would pass.
    ASSERT_EQ(program().figure.vertices[0].x, before.x + 1.0f);

    LeftClick(Control(*window, "cmdReset"));
    // Runs over the whole array, not just up to vertexCount: the slots beyond the figure must be
    // restored too.
    for (int i = 0; i < kVertexSlots; ++i) {
        EXPECT_EQ(program().figure.vertices[i].x, program().figure.savedVertices[i].x) << i;
        EXPECT_EQ(program().figure.vertices[i].y, program().figure.savedVertices[i].y) << i;
        EXPECT_EQ(program().figure.vertices[i].z, program().figure.savedVertices[i].z) << i;
    }
    EXPECT_EQ(Canvas(), FreshDrawing(program(), true));
    // Reset also empties the report panel, from its first pixel row to its last.
    EXPECT_EQ(TextPixelsInRows(*window, 0, desktop::SizeOf(window->reportPanel()).height() - 1), 0);
}

TEST_F(MainWindowTest, EndButtonItsPictureAndTheCloseBoxEndTheProgram)
{
    // The end request is only counted here: the window stays usable, so the three ways out can be
    // tried in turn, each adding exactly one.
    LeftClick(Control(*window, "cmdEnd"));
    EXPECT_EQ(endRequests, 1);
    LeftClick(Control(*window, "imgEnd"));
    EXPECT_EQ(endRequests, 2);
    window->close();
    EXPECT_EQ(endRequests, 3);
    EXPECT_TRUE(boxes.shown().isEmpty()); // no question asked
}

TEST_F(MainWindowTest, PicturesWithoutAnActionTheHeadingAndTheDrawingAreaDoNothing)
{
    const QImage canvas = Canvas();
    const QImage panel = desktop::ImageOf(window->reportPanel());
    // A copy, because the program's own figure could be changed in place by a click.
    const FigureStore figure = program().figure;
    NoModalExpected guard;
    for (const char* name : {"imgAllClear", "imgZahyo", "Image1", "Image2", "Image3", "imgTaisho", "lblZukei",
                             "pctCood"}) {
        LeftClick(Control(*window, name));
        // Lets work that a click has merely queued run before the comparison, so a late effect is
        // put down to the right control.
        QApplication::processEvents();
        EXPECT_EQ(Canvas(), canvas) << name;
        EXPECT_EQ(desktop::ImageOf(window->reportPanel()), panel) << name;
        EXPECT_TRUE(SameVertices(program().figure, figure)) << name;
    }
    EXPECT_EQ(guard.shown(), 0);
    EXPECT_EQ(endRequests, 0);
}

TEST_F(MainWindowTest, KeptDialogsAreMadeOnceAndTheContinuousDialogAfreshEachTime)
{
    QWidget* shown[2] = {};
    for (QWidget*& dialog : shown) {
        // Set up before the click, since the click does not return until the dialog has closed.
        WhenModalShown([&](QWidget* modal) {
            dialog = modal;
            modal->close();
        });
        LeftClick(Control(*window, "cmdIdou"));
    }
    ASSERT_NE(shown[0], nullptr);
    // The same address twice: closing merely hides this dialog, and the next click shows it again.
    EXPECT_EQ(shown[0], shown[1]);
    // findChild() searches the window's children, so the kept dialog is owned by the window and
    // goes with it.
    EXPECT_EQ(shown[0], reinterpret_cast<QWidget*>(window->findChild<TranslationWindow*>()));

    // Each opening shows a new dialog; the one before is gone by then or at the latest once
    // the events have run.
    QPointer<QWidget> settei[2];
    bool fresh = false;
    for (QPointer<QWidget>& dialog : settei) {
        WhenModalShown([&](QWidget* modal) {
            // In the first round settei[0] is still null, so the check holds for whatever dialog
            // appears; in the second it compares with the first dialog, or with null if that one
            // is already gone.
            fresh = modal != settei[0].data();
            dialog = modal;
            modal->close();
        });
        LeftClick(Control(*window, "cmdFukugou"));
        EXPECT_TRUE(fresh);
    }
    // deleteLater() leaves a DeferredDelete event that an ordinary processEvents() call may not
    // deliver at this level, so these events are sent by type.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(settei[0].isNull());
    EXPECT_TRUE(settei[1].isNull());
}

// ---- Display options -------------------------------------------------------------------------

TEST_F(MainWindowTest, NameAndModeOptionsSetTheStateAndRedraw)
{
    struct Case {
        const char* option;
        Flag showNames;
        int16_t displayMode;
    };
    // The cases build on each other. Each click changes one setting and must keep the other: opt2D
    // moves the mode from 3 to 2 while the names stay on, and optNameOff then turns the names off
    // with the mode still 2.
    const Case cases[] = {
        {"optNameOn", kTrue, 3}, {"opt2D", kTrue, 2}, {"optNameOff", kFalse, 2}, {"opt3D", kFalse, 3},
    };
    for (const Case& c : cases) {
        // On a cleared canvas the figure can come back only if the option itself redraws.
        LeftClick(Control(*window, "cmdSenClear"));
        LeftClick(Option(*window, c.option));
        EXPECT_TRUE(Option(*window, c.option)->isChecked()) << c.option;
        EXPECT_EQ(program().state.showNames, c.showNames) << c.option;
        EXPECT_EQ(program().state.displayMode, c.displayMode) << c.option;
        EXPECT_EQ(Canvas(), FreshDrawing(program(), true)) << c.option;
    }
}

TEST_F(MainWindowTest, PreviousFigureOptionsRedrawNothing)
{
    LeftClick(Control(*window, "cmdSenClear"));
    const QImage axes = Canvas();
    LeftClick(Option(*window, "optClear"));
    EXPECT_EQ(program().state.clearPrevious, kTrue);
    EXPECT_EQ(Canvas(), axes);

    // The next step of a transformation clears the old figure first.
    ASSERT_TRUE(Translate(program()).done());
    // The canvas was cleared, so this draws a first position. The next DrawFigure() has to remove
    // it, or two positions would remain and the comparison would fail.
    window->DrawFigure();
    Translate(program());
    window->DrawFigure();
    EXPECT_EQ(Canvas(), FreshDrawing(program(), true));

    LeftClick(Control(*window, "cmdSenClear"));
    LeftClick(Option(*window, "optNotClear"));
    EXPECT_EQ(program().state.clearPrevious, kFalse);
    // The axes image from the start still serves, as the display mode has not changed in between.
    EXPECT_EQ(Canvas(), axes);
}

TEST_F(MainWindowTest, CircleOptionsRedrawWithAndWithoutCircles)
{
    LeftClick(Option(*window, "optMaruoff"));
    EXPECT_EQ(Canvas(), FreshDrawing(program(), false));
    // Shows that the circles do make a difference on the canvas; otherwise the check above could
    // not tell on from off.
    EXPECT_NE(Canvas(), FreshDrawing(program(), true));
    LeftClick(Option(*window, "optMaruOn"));
    EXPECT_EQ(Canvas(), FreshDrawing(program(), true));
}

TEST_F(MainWindowTest, SelectingTheDisplayModeFromCodeRedrawsOnlyWhenItChanges)
{
    // Starts from bare axes, so even a redraw of the same view would be seen.
    LeftClick(Control(*window, "cmdSenClear"));
    const QImage axes = Canvas();
    window->SelectDisplayMode(true); // already selected
    EXPECT_EQ(Canvas(), axes);
    window->SelectDisplayMode(false);
    EXPECT_EQ(program().state.displayMode, 2);
    EXPECT_TRUE(Option(*window, "opt2D")->isChecked());
    EXPECT_EQ(Canvas(), FreshDrawing(program(), true));
}

// ---- Catalogue list --------------------------------------------------------------------------

TEST_F(MainWindowTest, ClickingAnotherEntryLoadsDrawsAndNamesIt)
{
    QListWidget* list = List(*window);
    const int row = 6;
    // Ties the row to the file compared below: with the catalogue in another order the test stops
    // here instead of failing on the vertices.
    ASSERT_EQ(list->item(row)->text(), QStringLiteral("直角三角形"));
    ClickEntry(list, row);

    Program stored;
    stored.figure = StoredFigure(QDir(ToQString(program().programFolder)).filePath(QStringLiteral("righttri.dat")));
    EXPECT_EQ(program().figure.wire, stored.figure.wire);
    EXPECT_EQ(program().figure.vertexCount, stored.figure.vertexCount);
    EXPECT_TRUE(SameVertices(program().figure, stored.figure));
    // A flat figure switches to the flat view.
    EXPECT_TRUE(Option(*window, "opt2D")->isChecked());
    EXPECT_EQ(program().state.displayMode, 2);
    EXPECT_EQ(Canvas(), FreshDrawing(program(), true));
    EXPECT_EQ(desktop::ImageOf(window->reportPanel()), PanelShowing(QStringLiteral("直角三角形")));

    // Clicking the entry shown reads its file again: the translation is gone.
    ASSERT_TRUE(Translate(program()).done());
    // The row is already current, so the list reports no change of row; the reload has to come
    // from the click itself.
    ClickEntry(list, row);
    EXPECT_TRUE(SameVertices(program().figure, stored.figure));
    EXPECT_EQ(Canvas(), FreshDrawing(program(), true));
}

// Regression: a catalogue title of hundreds of thousands of characters was laid out whole on the
// report panel: a million characters came out as two rows of glyphs, and on some systems
// 400,000 turned the main window black. The panel now shows the title's start as a short
// title would, and the window paints.
TEST_F(MainWindowTest, HugeCatalogueTitleShowsItsStartAndTheWindowStillPaints)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("図形集"));
    ASSERT_TRUE(QDir().mkpath(folder));
    // Each 'A' takes one byte in CP932, so the index line is a little over a million bytes long.
    const QString title = QString(1'000'000, u'A');
    // An index line is the title, a comma and the file name without its .dat ending.
    WriteCp932(QDir(folder).filePath(QStringLiteral("index.ind")), title + QStringLiteral(",cube\r\n"));
    // Copied before StartOn(), while the program's folder is still the one that holds cube.dat.
    ASSERT_TRUE(QFile::copy(QDir(ToQString(program().programFolder)).filePath(QStringLiteral("cube.dat")),
                            QDir(folder).filePath(QStringLiteral("cube.dat"))));
    StartOn(folder);
    // The cube's 8 vertices show that the entry was read and loaded in spite of its long title.
    ASSERT_EQ(program().figure.vertexCount, 8);
    // Equal pictures mean that nothing after the first 200 characters leaves a trace on the panel,
    // such as a second row of glyphs.
    EXPECT_EQ(desktop::ImageOf(window->reportPanel()), PanelShowing(title.left(200)));

    const QImage shown = window->grab().toImage();
    // Counts pixels whose red, green and blue are all 0, whatever their alpha. Text and lines may
    // be black, so up to a quarter is allowed: in a window of 600 by 400 pixels, fewer than
    // 60,000.
    int black = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            black += (shown.pixel(x, y) & 0xFFFFFFu) == 0;
    EXPECT_LT(black, shown.width() * shown.height() / 4) << "the window is mostly black";
}

TEST_F(MainWindowTest, EntryWithoutItsFigureFileChangesNothing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("図形集"));
    ASSERT_TRUE(QDir().mkpath(folder));
    // Two entries, but only the first gets a file below. The index alone must not bring up a box;
    // the missing file is reported when its entry is clicked.
    WriteCp932(QDir(folder).filePath(QStringLiteral("index.ind")),
               QStringLiteral("三角形,sankaku\r\n消えた図形,kieta\r\n"));
    // The first line gives the wire as a path through named vertices; then each name is followed
    // by a line with its x, y and z.
    WriteCp932(QDir(folder).filePath(QStringLiteral("sankaku.dat")),
               QStringLiteral("@A-B-C-A\r\nA\r\n 1, 1, 0\r\nB\r\n 5, 1, 0\r\nC\r\n 1, 4, 0\r\n"));
    StartOn(folder);
    ASSERT_TRUE(boxes.shown().isEmpty());
    ASSERT_EQ(program().figure.vertexCount, 3);

    const QImage canvas = Canvas();
    const QImage panel = desktop::ImageOf(window->reportPanel());
    boxes.Answer(rt::IdOk);
    ClickEntry(List(*window), 1);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown()[0].text, ToQString(msg::kNoFilePrefix) + folder + QStringLiteral("/kieta.dat") + ToQString(msg::kNoFileSuffix));
    EXPECT_EQ(Canvas(), canvas);
    EXPECT_EQ(desktop::ImageOf(window->reportPanel()), panel);
    // The triangle from start-up is still loaded, so the failed read has not emptied or half
    // replaced it.
    EXPECT_EQ(program().figure.vertexCount, 3);
}

TEST_F(MainWindowTest, ListWidthFollowsTheScrollBar)
{
    auto* bar = qobject_cast<QScrollBar*>(Control(*window, "hsbTangen"));
    QListWidget* list = List(*window);
    ASSERT_NE(bar, nullptr);
    // 2295 / 15 is 153 pixels, while the bar's starting value of 2055 would give 137: the bar does
    // not set the width until it moves.
    EXPECT_EQ(list->width(), 2295 / 15); // the design width until the bar first moves
    EXPECT_EQ(bar->value(), 2055);

    struct Case {
        QAbstractSlider::SliderAction action;
        int value;
    };
    // Each action starts from the value the last one left. From 2055 a single step adds 200 (2255)
    // and a page step 500 (2755); another single step would reach 2955 and is held at the maximum,
    // 2815.
    const Case cases[] = {
        {QAbstractSlider::SliderToMaximum, 2815},
        {QAbstractSlider::SliderToMinimum, 2055},
        {QAbstractSlider::SliderSingleStepAdd, 2255},
        {QAbstractSlider::SliderPageStepAdd, 2755},
        {QAbstractSlider::SliderSingleStepAdd, 2815},
    };
    for (const Case& c : cases) {
        bar->triggerAction(c.action);
        EXPECT_EQ(bar->value(), c.value);
        // Rounded, not cut off: 2815 / 15 is 187.67 and gives 188 pixels, 2255 / 15 is 150.33 and
        // gives 150.
        EXPECT_EQ(list->width(), int(std::lround(c.value / 15.0))) << c.value;
        EXPECT_EQ(list->height(), 2190 / 15);
    }
}
