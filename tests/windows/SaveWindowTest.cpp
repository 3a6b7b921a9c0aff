// SPDX-License-Identifier: GPL-3.0-or-later
// The save dialog: names, the overwrite question, failed writes and what the window shows.
#include "FileDialogFixture.h"

#include "core/model/Messages.h"
#include "platform/core/QtText.h"
#include "platform/ui/MsgBox.h"
#include "support/FileSizeLimit.h"
#include "windows/SaveWindow.h"

#include <csignal>
#include <sys/resource.h>

namespace {

using SaveWindowTest = FileDialogTest;

// Saves figures through the real dialog into a test folder and compares the bytes, the folder's
// entries and the boxes shown. InFolder opens the dialog there and hands it to a callback, where
// TypeAndOk enters a name and presses OK. Whatever concerns the dialog itself, such as whether it
// closed, is noted in a local variable inside the callback and checked afterwards. The failure
// tests arrange their obstacle first and then check that the old data is intact and that no extra
// file is left.
const QString kOldText = QStringLiteral("@A-B\r\nA\r\n 9, 9, 9\r\nB\r\n 8, 8, 8\r\n");

// Builds the expected question in three lines: the path, the statement that the file exists, and
// the question itself.
QString OverwriteQuestion(const QString& path)
{
    return path + QStringLiteral("\r\n") + ToQString(msg::kOverwriteExists) + QStringLiteral("\r\n") + ToQString(msg::kOverwriteAsk);
}

TEST_F(SaveWindowTest, OpensAtTheProgramFolderWithItsControls)
{
    Drive<SaveWindow>(&MainWindow::OpenSave, [&](SaveWindow& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("保　存"));
        EXPECT_EQ(d.size(), QSize(640, 376));
        EXPECT_EQ(d.pos(), main->pos());
        EXPECT_EQ(Child<FolderList>(d, "Dir1")->path(), ToQString(program().programFolder));
        EXPECT_EQ(Child<QLabel>(d, "lblPath")->text(), ToQString(program().programFolder));
        EXPECT_EQ(Child<FileList>(d, "File1")->pattern(), QStringLiteral("*.usd"));
        auto* pattern = Child<QListWidget>(d, "lstPattern");
        EXPECT_EQ(Entries(pattern), QStringList{QStringLiteral("*.usd")});
        // The pattern is in force although its entry is not marked as selected.
        EXPECT_EQ(pattern->selectedItems().size(), 0);
        EXPECT_EQ(Child<QPushButton>(d, "cmdOK")->text(), QStringLiteral("Ｏ　Ｋ"));
        EXPECT_EQ(Child<QLabel>(d, "Label5")->text(), QStringLiteral("日付：　　時間：　サイズ："));
        EXPECT_EQ(Child<QLabel>(d, "Label1")->text(), QStringLiteral("保存ファイル名："));
        EXPECT_EQ(Child<QLineEdit>(d, "txtFileName")->geometry(), QRect(384, 224, 161, 27));
        EXPECT_EQ(Child<QWidget>(d, "Dir1")->geometry(), QRect(16, 112, 169, 222));
        EXPECT_EQ(Child<QWidget>(d, "Image2")->geometry(), QRect(400, 256, 32, 32));
        // The catalogue's .dat files are not shown under the only pattern.
        EXPECT_EQ(Child<FileList>(d, "File1")->count(), 0);
        Click(Child<QPushButton>(d, "cmdCancel"));
    });
}

TEST_F(SaveWindowTest, WritesTheMovedFigureExactlyAndShowsNothing)
{
    UseMovedTriangle();
    // Taken after the figure is in place, so that any difference later comes from the dialog or
    // the save.
    const QImage panelBefore = Panel();
    const QImage canvasBefore = Canvas();
    bool closed = false;
    InFolder<SaveWindow>(&MainWindow::OpenSave, [&](SaveWindow& d) {
        TypeAndOk(d, QStringLiteral("三角形"));
        closed = !d.isVisible();
    });
    EXPECT_TRUE(closed);
    EXPECT_EQ(ReadBytes(PathOf(QStringLiteral("三角形.usd"))), MovedTriangleFile());
    // The folder holds the target alone, so no temporary file stays behind after a successful
    // write.
    EXPECT_EQ(EntriesOfFolder(), QStringList{QStringLiteral("三角形.usd")});
    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_EQ(Panel(), panelBefore);
    EXPECT_EQ(Canvas(), canvasBefore);
}

TEST_F(SaveWindowTest, AddsUsdOnlyToANameWithoutADot)
{
    // Any dot in the name counts as an extension, known or not: "my.fig" stays as typed, while
    // "tri" becomes "tri.usd".
    const struct {
        const char* typed;
        const char* written;
    } cases[] = {
        {"tri", "tri.usd"},
        {"tri.dat", "tri.dat"},
        {"my.fig", "my.fig"},
        {"図形", "図形.usd"},
    };
    UseTriangle();
    for (const auto& c : cases) {
        InFolder<SaveWindow>(&MainWindow::OpenSave,
                          [&](SaveWindow& d) { TypeAndOk(d, QString::fromUtf8(c.typed)); });
        EXPECT_TRUE(QFileInfo::exists(PathOf(QString::fromUtf8(c.written)))) << c.typed;
    }
    // Four names give four files, which also rules out a second copy such as "tri.dat.usd".
    EXPECT_EQ(EntriesOfFolder().size(), 4);
}

TEST_F(SaveWindowTest, EmptyNameClosesWithoutWriting)
{
    bool closed = false;
    InFolder<SaveWindow>(&MainWindow::OpenSave, [&](SaveWindow& d) {
        // An empty name counts as done, not as a failure, which is why the OK click below closes
        // the dialog.
        EXPECT_EQ(d.SaveFigure(), SaveWindow::kSaveDone);
        Click(Child<QPushButton>(d, "cmdOK"));
        closed = !d.isVisible();
    });
    EXPECT_TRUE(closed);
    EXPECT_TRUE(EntriesOfFolder().isEmpty());
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(SaveWindowTest, OverwriteQuestionAnsweredNoCancelOrYes)
{
    // No goes back to the name, Cancel gives up the save and closes, and Yes replaces the file and
    // closes.
    const struct {
        int answer;
        bool staysOpen;
        bool replaced;
    } cases[] = {
        {rt::IdNo, true, false},
        {rt::IdCancel, false, false},
        {rt::IdYes, false, true},
    };
    UseMovedTriangle();
    const QString path = PathOf(QStringLiteral("三角形.usd"));
    for (const auto& c : cases) {
        // Each round starts from the old text again, whatever the round before did to the file.
        WriteBytes(path, kOldText.toLatin1());
        // A script of its own for each round keeps shown() to that round's single question.
        ScriptedMsgBox answers;
        answers.Answer(c.answer);
        bool open = false;
        QWidget* focus = nullptr;
        QString nameLeft;
        InFolder<SaveWindow>(&MainWindow::OpenSave, [&](SaveWindow& d) {
            auto* name = Child<QLineEdit>(d, "txtFileName");
            TypeAndOk(d, QStringLiteral("三角形"));
            open = d.isVisible();
            // Serves as a yes or no mark: it is null unless the name box has the focus, and it is
            // only compared with null after the dialog has been left.
            focus = d.focusWidget() == name ? name : nullptr;
            nameLeft = name->text();
            // After No the dialog is still open and has to be closed here; after the other answers
            // it has closed by itself.
            if (open)
                Click(Child<QPushButton>(d, "cmdCancel"));
        });
        ASSERT_EQ(answers.shown().size(), 1) << c.answer;
        EXPECT_EQ(answers.shown()[0].text, OverwriteQuestion(path));
        EXPECT_EQ(answers.shown()[0].style, rt::MbYesNoCancel);
        EXPECT_EQ(answers.shown()[0].title, ToQString(msg::kTitleConfirm));
        EXPECT_EQ(open, c.staysOpen) << c.answer;
        if (c.staysOpen) {
            EXPECT_NE(focus, nullptr) << "the name box has the focus";
            EXPECT_EQ(nameLeft, QStringLiteral("三角形"));
        }
        EXPECT_EQ(ReadBytes(path), c.replaced ? MovedTriangleFile() : kOldText.toLatin1()) << c.answer;
        EXPECT_EQ(EntriesOfFolder(), QStringList{QStringLiteral("三角形.usd")});
    }
}

TEST_F(SaveWindowTest, TargetNameTakenByAFolderIsReportedAndLeftAlone)
{
    UseTriangle();
    const QString path = PathOf(QStringLiteral("三角形.usd"));
    ASSERT_TRUE(QDir().mkpath(path));
    boxes.AcceptOkBoxes();
    InFolder<SaveWindow>(&MainWindow::OpenSave, [&](SaveWindow& d) { TypeAndOk(d, QStringLiteral("三角形")); });
    // Two boxes for one save: the probe of the name reports error 70 in its general text, the save
    // goes on, and the write then fails with the same number.
    EXPECT_EQ(boxes.texts(), (QStringList{QStringLiteral("CODE: 70　エラーが発生しました"),
                                          QStringLiteral(" 70書き込みエラーです")}));
    EXPECT_EQ(boxes.shown().last().title, rt::ProgramTitle());
    EXPECT_TRUE(QFileInfo(path).isDir());
    EXPECT_EQ(EntriesOfFolder(), QStringList{QStringLiteral("三角形.usd")});
}

TEST_F(SaveWindowTest, FolderRemovedAfterItWasListedIsReported)
{
    UseTriangle();
    boxes.AcceptOkBoxes();
    bool closed = false;
    InFolder<SaveWindow>(&MainWindow::OpenSave, [&](SaveWindow& d) {
        // Removed inside the callback because the dialog must already have opened on the folder;
        // the name is then typed for a place that is gone.
        ASSERT_TRUE(QDir(folder).removeRecursively());
        TypeAndOk(d, QStringLiteral("三角形"));
        closed = !d.isVisible();
    });
    EXPECT_TRUE(closed);
    const QString path = PathOf(QStringLiteral("三角形.usd"));
    // The probe reports the missing path first, and the write that still follows fails with error
    // 76.
    ASSERT_EQ(boxes.shown().size(), 2);
    EXPECT_EQ(boxes.shown()[0].text, path + QStringLiteral("　パスが見つかりません"));
    EXPECT_EQ(boxes.shown()[0].style, rt::MbExclamation);
    EXPECT_EQ(boxes.shown()[0].title, ToQString(msg::kTitleConfirm));
    EXPECT_EQ(boxes.shown()[1].text, QStringLiteral(" 76書き込みエラーです"));
    EXPECT_EQ(boxes.shown()[1].style, rt::MbOkOnly);
    // The failed save does not create the folder anew.
    EXPECT_FALSE(QFileInfo::exists(folder));
}

TEST_F(SaveWindowTest, FailedWriteLeavesTheOldFileAsItWasAndNothingHalfWritten)
{
    UseMovedTriangle();
    const QString path = PathOf(QStringLiteral("三角形.usd"));
    WriteBytes(path, kOldText.toLatin1());
    // The order follows the boxes: Yes to the overwrite question, then OK for the write error.
    boxes.Answer(rt::IdYes).AcceptOkBoxes();
    bool closed = false;
    InFolder<SaveWindow>(&MainWindow::OpenSave, [&](SaveWindow& d) {
        // The limit lives only as long as this callback, so the checks after it run without it.
        // The new file is longer than 10 bytes, so the write breaks off part of the way.
        const FileSizeLimit limit(10);
        TypeAndOk(d, QStringLiteral("三角形"));
        closed = !d.isVisible();
    });
    EXPECT_TRUE(closed);
    ASSERT_EQ(boxes.shown().size(), 2);
    EXPECT_EQ(boxes.shown()[1].text, QStringLiteral(" 61書き込みエラーです"));
    EXPECT_EQ(boxes.shown()[1].style, rt::MbOkOnly);
    // The overwrite was already confirmed, yet the old bytes are all there: a write that fails
    // must not have touched the existing file.
    EXPECT_EQ(ReadBytes(path), kOldText.toLatin1());
    EXPECT_EQ(EntriesOfFolder(), QStringList{QStringLiteral("三角形.usd")});
}

TEST_F(SaveWindowTest, EnterInTheNameBoxMovesToOkOnlyWithText)
{
    UseTriangle();
    InFolder<SaveWindow>(&MainWindow::OpenSave, [&](SaveWindow& d) {
        auto* name = Child<QLineEdit>(d, "txtFileName");
        auto* ok = Child<QPushButton>(d, "cmdOK");
        name->setFocus();
        name->clear();
        PressEnter(name);
        EXPECT_EQ(d.focusWidget(), name);
        EXPECT_TRUE(d.isVisible());
        QTest::keyClicks(name, QStringLiteral("enter"));
        PressEnter(name);
        // Enter moves the focus and adds nothing to the name.
        EXPECT_EQ(name->text(), QStringLiteral("enter"));
        EXPECT_EQ(d.focusWidget(), ok);
        // With the focus on OK, Enter runs the save and closes the dialog, so the whole entry
        // works without the mouse.
        PressEnter(ok);
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_TRUE(QFileInfo::exists(PathOf(QStringLiteral("enter.usd"))));
}

TEST_F(SaveWindowTest, FolderChangeEmptiesTheFileSpecification)
{
    // Gives the file list a row to click; without it there would be no file specification to
    // empty.
    WriteBytes(PathOf(QStringLiteral("a.usd")), QByteArrayLiteral("@\r\n"));
    InFolder<SaveWindow>(&MainWindow::OpenSave, [&](SaveWindow& d) {
        ClickRow(Child<FileList>(d, "File1"), 0);
        EXPECT_FALSE(Child<QLabel>(d, "lblFileSpec")->text().isEmpty());
        // The chosen file belongs to the old folder, so its specification must not outlive the
        // change.
        Child<FolderList>(d, "Dir1")->SetPath(tmp.path());
        EXPECT_TRUE(Child<QLabel>(d, "lblFileSpec")->text().isEmpty());
        EXPECT_EQ(Child<QLabel>(d, "lblPath")->text(), QDir(tmp.path()).absolutePath());
        Click(Child<QPushButton>(d, "cmdCancel"));
    });
}

TEST_F(SaveWindowTest, CancelPictureWritesNothing)
{
    InFolder<SaveWindow>(&MainWindow::OpenSave, [&](SaveWindow& d) {
        // The name is typed but not confirmed, so a file in the folder could only come from the
        // click on the picture.
        TypeName(Child<QLineEdit>(d, "txtFileName"), QStringLiteral("三角形"));
        Click(Child<QWidget>(d, "Image1"));
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_TRUE(EntriesOfFolder().isEmpty());
}

} // namespace
