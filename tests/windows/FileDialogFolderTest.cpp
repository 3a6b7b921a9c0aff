// SPDX-License-Identifier: GPL-3.0-or-later
// Where the load and save dialogs open when the program is installed: its folder is read-only
// for a pupil, so both open in the pupil's documents folder, and a first SAVE and the LOAD
// after it succeed there.
#include "FileDialogFixture.h"

#include "support/OrdinaryUser.h"
#include "support/TemporaryHome.h"
#include "windows/LoadWindow.h"
#include "windows/SaveWindow.h"

namespace {

using InstalledProgram = FileDialogTest;

// Reading and entering stay allowed for everyone and writing for no one, so the folder can still
// be listed but takes no new file.
constexpr QFileDevice::Permissions kReadOnlyFolder =
    QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup | QFileDevice::ExeGroup |
    QFileDevice::ReadOther | QFileDevice::ExeOther;

TEST_F(InstalledProgram, FirstSaveAndLoadHappenInTheDocumentsFolder)
{
    // Permission bits do not hold back root, for whom the folder would stay writable. When the
    // helper returns true, the rest of the body is skipped in this process.
    if (RanAsOrdinaryUser())
        return;
    TemporaryHome home(QStringLiteral("ドキュメント"));
    const QString documents = home.PathOf(QStringLiteral("ドキュメント"));
    // The documents folder must exist before the dialog opens; the next test leaves it out and
    // gets the home folder.
    ASSERT_TRUE(QDir().mkpath(documents));
    program().programFolder = ToUtf16(folder); // as /usr/lib/figuran/data
    ASSERT_TRUE(QFile::setPermissions(folder, kReadOnlyFolder));
    UseMovedTriangle();

    Drive<SaveWindow>(&MainWindow::OpenSave, [&](SaveWindow& d) {
        EXPECT_EQ(Child<FolderList>(d, "Dir1")->path(), documents);
        EXPECT_EQ(Child<QLabel>(d, "lblPath")->text(), documents);
        TypeAndOk(d, QStringLiteral("三角形"));
    });
    EXPECT_TRUE(boxes.shown().isEmpty()) << "the first SAVE fails no more";
    const QString saved = documents + QStringLiteral("/三角形.usd");
    EXPECT_EQ(ReadBytes(saved), MovedTriangleFile());

    // Clears the figure, so that the -1.5 checked below can only come from the file: its line for
    // A reads "-1.5, .25, 0".
    main->ResetFigure();
    Drive<LoadWindow>(&MainWindow::OpenLoad, [&](LoadWindow& d) {
        EXPECT_EQ(Child<QLabel>(d, "lblPath")->text(), documents);
        auto* files = Child<FileList>(d, "File1");
        // The name was typed without an extension, yet the list shows 三角形.usd: the save added it.
        ASSERT_EQ(Entries(files), QStringList{QStringLiteral("三角形.usd")});
        ClickRow(files, 0);
        Click(Child<QPushButton>(d, "cmdOK"));
    });
    EXPECT_EQ(loadPath, saved);
    EXPECT_EQ(At(0).x, -1.5f);
    EXPECT_EQ(Panel(), PanelShowing(saved));
    EXPECT_TRUE(boxes.shown().isEmpty());

    // The owner's write permission is put back, so that it cannot hinder the removal of the
    // temporary folder.
    ASSERT_TRUE(QFile::setPermissions(folder, kReadOnlyFolder | QFileDevice::WriteOwner));
}

TEST_F(InstalledProgram, WithoutADocumentsFolderTheDialogsOpenAtHome)
{
    if (RanAsOrdinaryUser())
        return;
    // Only the home is set up here, with no documents folder made in it, so the dialog has to fall
    // back on the home itself.
    TemporaryHome home(QStringLiteral("ドキュメント"));
    program().programFolder = ToUtf16(folder);
    ASSERT_TRUE(QFile::setPermissions(folder, kReadOnlyFolder));
    Drive<SaveWindow>(&MainWindow::OpenSave, [&](SaveWindow& d) {
        EXPECT_EQ(Child<FolderList>(d, "Dir1")->path(), home.path());
        EXPECT_EQ(Child<QLabel>(d, "lblPath")->text(), home.path());
        // Cancelled, because only the opening folder matters here.
        Click(Child<QPushButton>(d, "cmdCancel"));
    });
    ASSERT_TRUE(QFile::setPermissions(folder, kReadOnlyFolder | QFileDevice::WriteOwner));
}

} // namespace
