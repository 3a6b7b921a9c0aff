// SPDX-License-Identifier: GPL-3.0-or-later
// The load dialog and the LOAD button: names, the file list, the file details, and the figure
// shown after loading.
#include "FileDialogFixture.h"

#include "core/model/Messages.h"
#include "platform/core/QtText.h"
#include "platform/ui/MsgBox.h"
#include "support/TemporaryHome.h"
#include "windows/FilePicker.h"
#include "windows/LoadWindow.h"
#include "windows/SaveWindow.h"

#include <QRadioButton>
#include <QTimeZone>
#include <QStandardPaths>

namespace {

using LoadWindowTest = FileDialogTest;

// Drives the load dialog from the main window and checks what it shows and what the program holds
// afterwards. A test writes small figure files, opens the dialog with Drive, which leaves it at
// the program folder, or with InFolder, which brings it to the temporary folder, and acts in a
// callback while the dialog is up. Each callback ends by giving the dialog an answer; the checks
// on loadPath, the figure, the report panel and the scripted message boxes come after it.
// DriveChange adds a second volume to the drive list, and one plain test reads the volumes mounted
// on the machine itself.
const QByteArray kFlatTriangle = QByteArrayLiteral("@A-B-C-A\r\nA\r\n 0, 0, 0\r\nB\r\n 4, 0, 0\r\nC\r\n 0, 3, 0\r\n");
// The z values 0 and 2 differ, so this figure does not lie flat and loads in the 3D view. It has
// two vertices where the triangle has three, so a vertex count tells which of the two was loaded.
const QByteArray kSolidSegment = QByteArrayLiteral("@A-B\r\nA\r\n .8,-1, 0\r\nB\r\n-.25, 1.5, 2\r\n");

TEST_F(LoadWindowTest, OpensAtTheProgramFolderWithItsControls)
{
    // OpenLoad runs the dialog and the callback works on it while it is up, so the closing click
    // must come last in the callback.
    Drive<LoadWindow>(&MainWindow::OpenLoad, [&](LoadWindow& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("読み込み"));
        EXPECT_EQ(d.size(), QSize(640, 376));
        EXPECT_EQ(d.pos(), main->pos());
        EXPECT_EQ(Child<FolderList>(d, "Dir1")->path(), ToQString(program().programFolder));
        EXPECT_EQ(Child<QLabel>(d, "lblPath")->text(), ToQString(program().programFolder));
        EXPECT_EQ(Child<QPushButton>(d, "cmdOK")->text(), QStringLiteral("ＯＫ"));
        EXPECT_EQ(Child<QLabel>(d, "Label6")->text(), QStringLiteral("読み込みファイル名："));
        EXPECT_EQ(Child<QWidget>(d, "File1")->geometry(), QRect(256, 112, 129, 218));
        EXPECT_EQ(Child<QWidget>(d, "cmdCancel")->geometry(), QRect(456, 296, 89, 33));
        auto* drive = Child<DriveList>(d, "Drive1");
        EXPECT_EQ(drive->itemData(0).toString(), QStringLiteral("/"));
        EXPECT_TRUE(Child<QLineEdit>(d, "txtFileName")->text().isEmpty());
        Click(Child<QPushButton>(d, "cmdCancel"));
    });
    // Cancelling leaves no path behind, which is how the caller can tell that nothing was chosen.
    EXPECT_TRUE(loadPath.isEmpty());
}

TEST_F(LoadWindowTest, PathLabelShowsTheFolderListedWhenTheProgramFolderHasGone)
{
    const TemporaryHome home; // with no documents folder
    // This folder is named but never made. With no documents folder in the temporary home either,
    // the dialog has to end up at the home folder itself, and the label must name that folder
    // rather than the missing one.
    program().programFolder = ToUtf16(folder + QStringLiteral("/なくなったフォルダ"));
    Drive<LoadWindow>(&MainWindow::OpenLoad, [&](LoadWindow& d) {
        EXPECT_EQ(Child<FolderList>(d, "Dir1")->path(), home.path());
        EXPECT_EQ(Child<QLabel>(d, "lblPath")->text(), home.path());
        Click(Child<QPushButton>(d, "cmdCancel"));
    });
}

TEST_F(LoadWindowTest, SingleClickOnAFolderDoesNotOpenIt)
{
    ASSERT_TRUE(QDir().mkpath(PathOf(QStringLiteral("下のフォルダ"))));
    InFolder<LoadWindow>(&MainWindow::OpenLoad, [&](LoadWindow& d) {
        auto* dir = Child<FolderList>(d, "Dir1");
        // The subfolders of the open folder come last in the list, after the chain of its parents.
        // The temporary folder has one subfolder here, so the last row is that one; the assertion
        // below makes sure of it before the clicks rely on it.
        const int last = dir->count() - 1;
        ASSERT_EQ(dir->FolderAt(last), PathOf(QStringLiteral("下のフォルダ")));
        ClickRow(dir, last);
        // A single click may select the row, but the open folder stays as it was until the
        // double-click.
        EXPECT_EQ(dir->path(), folder);
        DoubleClickRow(dir, last);
        EXPECT_EQ(dir->path(), PathOf(QStringLiteral("下のフォルダ")));
        Click(Child<QPushButton>(d, "cmdCancel"));
    });
}

TEST_F(LoadWindowTest, RoundTripOfAMovedFigureShowsThePathOnRowOne)
{
    // The triangle is moved before saving so that the file's coordinates differ from those of the
    // figure at rest. Otherwise a load that did nothing would pass the vertex checks at the end.
    UseMovedTriangle();
    InFolder<SaveWindow>(&MainWindow::OpenSave, [&](SaveWindow& d) { TypeAndOk(d, QStringLiteral("三角形")); });
    const QString path = PathOf(QStringLiteral("三角形.usd"));
    ASSERT_EQ(ReadBytes(path), MovedTriangleFile());

    // Without this reset the moved vertices would still be in memory, and the comparison after
    // loading would prove nothing about the file. The assertion confirms that vertex 0 is back at
    // x = 0 before the load brings it to -1.5.
    main->ResetFigure(); // back to the unmoved triangle
    ASSERT_EQ(At(0).x, 0.0f);
    InFolder<LoadWindow>(&MainWindow::OpenLoad, [&](LoadWindow& d) {
        auto* files = Child<FileList>(d, "File1");
        // The saved file must be the sole entry, since the click below picks row 0 blindly.
        ASSERT_EQ(Entries(files), QStringList{QStringLiteral("三角形.usd")});
        ClickRow(files, 0);
        EXPECT_EQ(Child<QLineEdit>(d, "txtFileName")->text(), QStringLiteral("三角形.usd"));
        Click(Child<QPushButton>(d, "cmdOK"));
    });
    EXPECT_EQ(loadPath, path);
    const FigureStore& f = program().figure;
    EXPECT_EQ(ToQString(f.wire), QStringLiteral("@A-B-C-A"));
    ASSERT_EQ(f.vertexCount, 3);
    EXPECT_TRUE(SameVertex(At(0), Vertex{-1.5f, 0.25f, 0.0f}));
    EXPECT_TRUE(SameVertex(At(1), Vertex{0.5f, 0.25f, 0.0f}));
    EXPECT_TRUE(SameVertex(At(2), Vertex{-1.5f, 3.25f, 0.0f}));
    // A later reset goes back to savedVertices, so loading has to replace that snapshot as well as
    // the current vertices.
    EXPECT_TRUE(SameVertex(f.savedVertices[0], At(0))) << "the loaded figure is the new snapshot";
    EXPECT_EQ(Panel(), PanelShowing(path));
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(LoadWindowTest, AddsUsdOnlyToANameWithoutADot)
{
    // The rule looks for a dot anywhere in the name, not for a known extension: "tri" becomes
    // "tri.usd", while "my.fig" is opened exactly as typed.
    const struct {
        const char* typed;
        const char* path; // in the temporary folder
    } cases[] = {
        {"tri", "tri.usd"},
        {"tri.dat", "tri.dat"},
        {"my.fig", "my.fig"},
    };
    for (const auto& c : cases) {
        // The file is written under the name expected after completion, so a wrongly completed
        // name finds no file and shows up both in loadPath and as an unscripted box.
        WriteBytes(PathOf(QString::fromUtf8(c.path)), kFlatTriangle);
        InFolder<LoadWindow>(&MainWindow::OpenLoad, [&](LoadWindow& d) { TypeAndOk(d, QString::fromUtf8(c.typed)); });
        EXPECT_EQ(loadPath, PathOf(QString::fromUtf8(c.path))) << c.typed;
        EXPECT_EQ(program().figure.vertexCount, 3) << c.typed;
    }
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(LoadWindowTest, CatalogueFigureLoadsByItsFullName)
{
    // Drive is used instead of InFolder because the catalogue file lies in the program folder,
    // where the dialog opens. The name has a dot, so no ".usd" is added to it.
    Drive<LoadWindow>(&MainWindow::OpenLoad, [&](LoadWindow& d) { TypeAndOk(d, QStringLiteral("square.dat")); });
    EXPECT_EQ(loadPath, ToQString(program().programFolder) + QStringLiteral("/square.dat"));
    EXPECT_EQ(ToQString(program().figure.wire), QStringLiteral("@A-B-C-D-A"));
    EXPECT_EQ(program().figure.vertexCount, 4);
}

TEST_F(LoadWindowTest, EmptyNameOrCancelLoadsNothing)
{
    // Gives the program a known figure of three vertices, so the count and the two pictures below
    // would show any unwanted load.
    UseTriangle();
    const QImage panelBefore = Panel();
    const QImage canvasBefore = Canvas();
    for (const char* button : {"cmdOK", "cmdCancel", "Image1"}) {
        // A leftover path is planted so the test proves that the dialog empties it, not merely
        // that nobody wrote to it.
        loadPath = QStringLiteral("stale");
        InFolder<LoadWindow>(&MainWindow::OpenLoad, [&](LoadWindow& d) {
            WriteBytes(PathOf(QStringLiteral("a.usd")), kSolidSegment);
            // OK is tried with an empty name. The two ways of cancelling get a name that would
            // load a real file of two vertices, so a button that loaded by mistake would change
            // the vertex count from 3 to 2.
            if (QByteArray(button) != "cmdOK")
                TypeName(Child<QLineEdit>(d, "txtFileName"), QStringLiteral("a"));
            Click(Child<QWidget>(d, button));
            EXPECT_FALSE(d.isVisible()) << button;
        });
        EXPECT_TRUE(loadPath.isEmpty()) << button;
        EXPECT_EQ(program().figure.vertexCount, 3) << button;
    }
    EXPECT_EQ(Panel(), panelBefore);
    EXPECT_EQ(Canvas(), canvasBefore);
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(LoadWindowTest, MissingFileShowsTheMessageAndChangesNothing)
{
    UseTriangle();
    const QImage panelBefore = Panel();
    boxes.AcceptOkBoxes();
    InFolder<LoadWindow>(&MainWindow::OpenLoad, [&](LoadWindow& d) { TypeAndOk(d, QStringLiteral("ない")); });
    // The message names the full path with the ".usd" already added, so the user sees which file
    // was looked for.
    EXPECT_EQ(boxes.texts(), QStringList{ToQString(msg::kNoFilePrefix) + PathOf(QStringLiteral("ない.usd")) + ToQString(msg::kNoFileSuffix)});
    EXPECT_EQ(program().figure.vertexCount, 3);
    EXPECT_EQ(Panel(), panelBefore);
}

TEST_F(LoadWindowTest, FlatFileSwitchesTheDisplayToTwoDimensions)
{
    // The order matters: flat, solid, flat takes the display from 3D to 2D, back to 3D, and to 2D
    // again. A load that could switch in one direction alone would fail at the second or third
    // row.
    const struct {
        const char* name;
        QByteArray bytes;
        bool threeD;
    } cases[] = {
        {"平面.usd", kFlatTriangle, false},
        {"立体.usd", kSolidSegment, true},
        {"平面2.usd", kFlatTriangle, false},
    };
    auto* opt2D = Child<QRadioButton>(*main, "opt2D");
    auto* opt3D = Child<QRadioButton>(*main, "opt3D");
    for (const auto& c : cases) {
        const QString name = QString::fromUtf8(c.name);
        WriteBytes(PathOf(name), c.bytes);
        InFolder<LoadWindow>(&MainWindow::OpenLoad, [&](LoadWindow& d) { TypeAndOk(d, name); });
        // The mode number and both option buttons are checked together, because the buttons must
        // follow a change of view that the user did not make with them.
        EXPECT_EQ(program().state.displayMode, c.threeD ? 3 : 2) << c.name;
        EXPECT_EQ(opt3D->isChecked(), c.threeD) << c.name;
        EXPECT_EQ(opt2D->isChecked(), !c.threeD) << c.name;
        EXPECT_EQ(Panel(), PanelShowing(PathOf(name))) << c.name;
    }
}

// The option button follows the load quietly: the figure is shown anew in the new view once,
// then drawn fresh; the button's own handler does not show it a third time. Without a change of
// view there is the fresh drawing alone.
TEST_F(LoadWindowTest, AFigureThatChangesTheViewIsShownInItOnceBeforeItsFreshDrawing)
{
    // The counts depend on the row before. The first flat file leaves the 3D view and costs 2
    // draws, the second finds the 2D view already set and costs 1, and the solid one changes the
    // view again and costs 2.
    const struct {
        const char* name;
        QByteArray bytes;
        int draws;
    } cases[] = {
        {"平面.usd", kFlatTriangle, 2},
        {"平面2.usd", kFlatTriangle, 1},
        {"立体.usd", kSolidSegment, 2},
    };
    for (const auto& c : cases) {
        const QString name = QString::fromUtf8(c.name);
        WriteBytes(PathOf(name), c.bytes);
        // The counter runs on through all the loads, so each case is measured as the difference
        // from its own start.
        const int before = Draws();
        InFolder<LoadWindow>(&MainWindow::OpenLoad, [&](LoadWindow& d) { TypeAndOk(d, name); });
        EXPECT_EQ(Draws() - before, c.draws) << c.name;
    }
}

TEST_F(LoadWindowTest, FileListMatchesThePatternWithoutRegardToCaseSortedByName)
{
    // The names cover each reason to be listed or left out: "TRI.USD" and "d.Usd" match in spite
    // of their case, "c.dat" misses the pattern and ".hidden.usd" is a hidden file. They are
    // written out of order so that the sorting is tested too.
    for (const char* name : {"b.usd", "TRI.USD", "a.usd", "c.dat", "d.Usd", ".hidden.usd"})
        WriteBytes(PathOf(QString::fromUtf8(name)), kFlatTriangle);
    // A folder whose name fits the pattern must not appear among the files.
    ASSERT_TRUE(QDir().mkpath(PathOf(QStringLiteral("folder.usd"))));
    InFolder<LoadWindow>(&MainWindow::OpenLoad, [&](LoadWindow& d) {
        // "TRI.USD" stands last because case is ignored in the sorting as well; by character code
        // its capital T would put it before "a.usd".
        EXPECT_EQ(Entries(Child<FileList>(d, "File1")),
                  (QStringList{QStringLiteral("a.usd"), QStringLiteral("b.usd"), QStringLiteral("d.Usd"),
                               QStringLiteral("TRI.USD")}));
        Click(Child<QPushButton>(d, "cmdCancel"));
    });
}

TEST_F(LoadWindowTest, FileClickShowsDateTimeAndSize)
{
    const QString path = PathOf(QStringLiteral("三角形.usd"));
    WriteBytes(path, kFlatTriangle);
    {
        // The time can be set on an open file alone, and the inner block closes the file again
        // before the dialog reads its details.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2000, 12, 15), QTime(10, 20, 30)),
                                     QFileDevice::FileModificationTime));
    }
    InFolder<LoadWindow>(&MainWindow::OpenLoad, [&](LoadWindow& d) {
        ClickRow(Child<FileList>(d, "File1"), 0);
        // The year has two digits, so 2000 shows as "00". The 49 is the byte length of
        // kFlatTriangle, with each line end counted as two bytes.
        EXPECT_EQ(Child<QLabel>(d, "lblFileSpec")->text(), QStringLiteral("00/12/15 10:20:30  49ﾊﾞｲﾄ"));
        auto* name = Child<QLineEdit>(d, "txtFileName");
        // The whole name is selected and has the focus, so typing straight after the click
        // replaces it.
        EXPECT_EQ(name->selectedText(), QStringLiteral("三角形.usd"));
        EXPECT_EQ(d.focusWidget(), name);
        Click(Child<QPushButton>(d, "cmdCancel"));
    });
}

TEST_F(LoadWindowTest, FileThatVanishesBeforeItsClickIsReported)
{
    WriteBytes(PathOf(QStringLiteral("a.usd")), kFlatTriangle);
    WriteBytes(PathOf(QStringLiteral("b.usd")), kFlatTriangle);
    boxes.AcceptOkBoxes();
    InFolder<LoadWindow>(&MainWindow::OpenLoad, [&](LoadWindow& d) {
        auto* files = Child<FileList>(d, "File1");
        auto* spec = Child<QLabel>(d, "lblFileSpec");
        auto* name = Child<QLineEdit>(d, "txtFileName");
        // Row 1 is b.usd, as the list is sorted. Its details are kept to see what happens to them
        // when the next click fails.
        ClickRow(files, 1);
        const QString specOfB = spec->text();
        // The list was read before this, so it still offers a.usd although the file has gone.
        ASSERT_TRUE(QFile::remove(PathOf(QStringLiteral("a.usd"))));
        ClickRow(files, 0);
        EXPECT_EQ(name->text(), QStringLiteral("a.usd"));
        // The name follows the click, but the details could not be read, so those of b.usd stay in
        // the label.
        EXPECT_EQ(spec->text(), specOfB);
        EXPECT_EQ(d.focusWidget(), name);
        Click(Child<QPushButton>(d, "cmdCancel"));
    });
    EXPECT_EQ(boxes.texts(), QStringList{ToQString(msg::kNoFilePrefix) + PathOf(QStringLiteral("a.usd")) + ToQString(msg::kNoFileSuffix)});
    EXPECT_EQ(boxes.shown()[0].style, rt::MbOkOnly);
}

TEST_F(LoadWindowTest, DoubleClickLoadsTheFile)
{
    WriteBytes(PathOf(QStringLiteral("三角形.usd")), kFlatTriangle);
    InFolder<LoadWindow>(&MainWindow::OpenLoad, [&](LoadWindow& d) {
        // The double-click takes the place of both the choice and the OK button, so no further
        // click is needed to close the dialog.
        DoubleClickRow(Child<FileList>(d, "File1"), 0);
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(loadPath, PathOf(QStringLiteral("三角形.usd")));
    EXPECT_EQ(program().figure.vertexCount, 3);
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(LoadWindowTest, EnterInTheFileListGoesToOkAndEnterThereLoads)
{
    WriteBytes(PathOf(QStringLiteral("三角形.usd")), kFlatTriangle);
    InFolder<LoadWindow>(&MainWindow::OpenLoad, [&](LoadWindow& d) {
        auto* files = Child<FileList>(d, "File1");
        ClickRow(files, 0);
        // Clicking a file hands the focus to the name field, so it must be put back on the list
        // before Enter can be tried there.
        files->setFocus();
        PressEnter(files);
        EXPECT_EQ(d.focusWidget(), Child<QPushButton>(d, "cmdOK"));
        // The first Enter merely moves on to the OK button; the dialog has to stay open until the
        // second one, given on that button.
        EXPECT_TRUE(d.isVisible());
        PressEnter(Child<QPushButton>(d, "cmdOK"));
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(program().figure.vertexCount, 3);
}

TEST_F(LoadWindowTest, PatternClickRereadsTheListAndEmptiesTheName)
{
    InFolder<LoadWindow>(&MainWindow::OpenLoad, [&](LoadWindow& d) {
        auto* files = Child<FileList>(d, "File1");
        EXPECT_EQ(files->count(), 0);
        // Written while the dialog is open, so the list read at opening cannot hold it. It appears
        // when the click on the pattern reads the folder again.
        WriteBytes(PathOf(QStringLiteral("新しい.usd")), kFlatTriangle);
        auto* name = Child<QLineEdit>(d, "txtFileName");
        TypeName(name, QStringLiteral("typed"));
        ClickRow(Child<QListWidget>(d, "lstPattern"), 0);
        EXPECT_EQ(Entries(files), QStringList{QStringLiteral("新しい.usd")});
        EXPECT_TRUE(name->text().isEmpty());
        EXPECT_EQ(d.focusWidget(), name);
        Click(Child<QPushButton>(d, "cmdCancel"));
    });
}

TEST_F(LoadWindowTest, FolderListShowsThePathAndOpensSubfoldersByDoubleClickOrEnter)
{
    ASSERT_TRUE(QDir().mkpath(PathOf(QStringLiteral("二年/一組"))));
    ASSERT_TRUE(QDir().mkpath(PathOf(QStringLiteral("一年"))));
    ASSERT_TRUE(QDir().mkpath(PathOf(QStringLiteral(".隠し"))));
    WriteBytes(PathOf(QStringLiteral("二年/一組/図.usd")), kFlatTriangle);
    InFolder<LoadWindow>(&MainWindow::OpenLoad, [&](LoadWindow& d) {
        auto* dirs = Child<FolderList>(d, "Dir1");
        auto* files = Child<FileList>(d, "File1");
        const QStringList parts = folder.split(QLatin1Char('/'), Qt::SkipEmptyParts);
        // For a folder such as /tmp/x/y there are three parts, so depth is 4: rows 0 to 3 hold the
        // root down to the open folder, and its subfolders start at row 4.
        const int depth = static_cast<int>(parts.size()) + 1; // the root, then every folder
        // The two extra rows are the visible subfolders. The hidden folder and the one nested
        // inside 二年 must not be counted.
        ASSERT_EQ(dirs->count(), depth + 2);
        EXPECT_EQ(dirs->FolderAt(0), QStringLiteral("/"));
        EXPECT_EQ(dirs->FolderAt(depth - 1), folder);
        EXPECT_EQ(dirs->item(depth - 1)->text().trimmed(), QStringLiteral("図形の保存"));
        EXPECT_EQ(dirs->FolderAt(depth), PathOf(QStringLiteral("一年")));
        EXPECT_EQ(dirs->FolderAt(depth + 1), PathOf(QStringLiteral("二年")));

        // Opening a subfolder has to carry the file list and the path label along with it, hence
        // the three checks that follow.
        DoubleClickRow(dirs, depth + 1);
        EXPECT_EQ(dirs->path(), PathOf(QStringLiteral("二年")));
        EXPECT_EQ(files->path(), PathOf(QStringLiteral("二年")));
        EXPECT_EQ(Child<QLabel>(d, "lblPath")->text(), PathOf(QStringLiteral("二年")));

        dirs->setFocus();
        // With 二年 open the chain of parents is one row longer, so 二年 itself is at row depth and
        // its one subfolder at depth + 1.
        dirs->setCurrentRow(depth + 1); // 一組
        PressEnter(dirs);
        EXPECT_EQ(dirs->path(), PathOf(QStringLiteral("二年/一組")));
        EXPECT_EQ(Entries(files), QStringList{QStringLiteral("図.usd")});
        EXPECT_TRUE(d.isVisible()) << "Enter in the folder list does not press OK";

        // The rows above the open folder keep their places, so the temporary folder is still found
        // at depth - 1.
        DoubleClickRow(dirs, depth - 1); // back up to the temporary folder
        EXPECT_EQ(dirs->path(), folder);
        Click(Child<QPushButton>(d, "cmdCancel"));
    });
}

TEST(DriveListVolumes, RootFirstThenOnlyFoldersAUserCanBrowse)
{
    // These are the real mounts of the machine running the test, so the checks state rules and
    // name no expected volume apart from the root.
    const QList<Volume> volumes = DriveList::MountedVolumes();
    ASSERT_FALSE(volumes.isEmpty());
    EXPECT_EQ(volumes[0].root, QStringLiteral("/"));
    for (qsizetype i = 1; i < volumes.size(); ++i) {
        const QString root = volumes[i].root;
        const QFileInfo info(root);
        // On a folder the right to execute is the right to enter it, so reading alone would not be
        // enough to browse.
        EXPECT_TRUE(info.isDir() && info.isReadable() && info.isExecutable()) << root.toStdString();
        EXPECT_NE(root, QStringLiteral("/"));
        for (const char* system : {"/proc", "/sys", "/dev"})
            EXPECT_FALSE(root.startsWith(QString::fromLatin1(system))) << root.toStdString();
    }
}

// The drive list over a volume whose root is missing (a drive without its disk).
class DriveChange : public LoadWindowTest {
protected:
    void SetUp() override
    {
        LoadWindowTest::SetUp();
        media = tmp.path() + QStringLiteral("/メディア");
        // The source is static state of DriveList, so it is set before the dialog opens and builds
        // its list. The media folder is named but not created, which is what makes the volume look
        // empty.
        DriveList::SetVolumeSource([this] {
            return QList<Volume>{{QStringLiteral("/"), QString()}, {media, QStringLiteral("USB")}};
        });
    }
    void TearDown() override
    {
        // The source holds a lambda over this fixture, so it must be dropped before the fixture is
        // destroyed, or later tests would call into a dead object.
        DriveList::SetVolumeSource({});
        LoadWindowTest::TearDown();
    }

    QString media;
};

const QString kNoDisk = ToQString(msg::kNoDisk1) + QStringLiteral("\r\n") + ToQString(msg::kNoDisk2);

TEST_F(DriveChange, RetryAfterTheDiskIsInsertedOpensTheVolume)
{
    // The responder inserts the disk when asked the first time, then retries.
    QList<rt::MsgBoxRequest> shown;
    // The first Retry comes while the folder is still missing and so leads to a second box; during
    // that one the folder is made, and the next try succeeds.
    rt::SetMsgBoxResponder([&](const rt::MsgBoxRequest& r) {
        shown.append(r);
        if (shown.size() == 1)
            return static_cast<int>(rt::IdRetry);
        QDir().mkpath(media);
        return static_cast<int>(rt::IdRetry);
    });
    Drive<LoadWindow>(&MainWindow::OpenLoad, [&](LoadWindow& d) {
        auto* drive = Child<DriveList>(d, "Drive1");
        // Index 1 is the media volume. The boxes are asked and answered inside this call, so the
        // checks below already see the outcome.
        drive->setCurrentIndex(1);
        EXPECT_EQ(Child<FolderList>(d, "Dir1")->path(), media);
        EXPECT_EQ(d.picker().lastDrive(), media);
        Click(Child<QPushButton>(d, "cmdCancel"));
    });
    // The responder refers to the local list shown, so it is replaced before the list goes out of
    // scope, and before the assertion that could leave the test early.
    rt::SetMsgBoxResponder(UnexpectedBoxFails());
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0].text, kNoDisk);
    EXPECT_EQ(shown[0].style, rt::MbRetryCancel | rt::MbExclamation);
    EXPECT_EQ(shown[0].title, ToQString(msg::kTitleConfirm));
}

TEST_F(DriveChange, CancelPutsTheDriveBackToTheProgramFoldersVolume)
{
    boxes.Answer(rt::IdCancel);
    Drive<LoadWindow>(&MainWindow::OpenLoad, [&](LoadWindow& d) {
        auto* drive = Child<DriveList>(d, "Drive1");
        drive->setCurrentIndex(1);
        EXPECT_EQ(drive->drive(), QStringLiteral("/"));
        // The list goes to the root of that volume, not back to the program folder where the
        // dialog opened.
        EXPECT_EQ(Child<FolderList>(d, "Dir1")->path(), QStringLiteral("/"));
        EXPECT_EQ(d.picker().lastDrive(), QStringLiteral("/"));
        Click(Child<QPushButton>(d, "cmdCancel"));
    });
    EXPECT_EQ(boxes.texts(), QStringList{kNoDisk});
}

} // namespace
