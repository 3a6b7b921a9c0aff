// SPDX-License-Identifier: GPL-3.0-or-later
// Where the file dialogs open: the program folder while the user can save there, else the
// user's documents folder, else the home folder.
#include "platform/core/UserFolders.h"
#include "QtPrinters.h"
#include "support/OrdinaryUser.h"
#include "support/TemporaryHome.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Nobody may write, yet the folder can still be listed and entered, so only making new files in it
// fails.
constexpr QFileDevice::Permissions kReadOnlyFolder =
    QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup | QFileDevice::ExeGroup |
    QFileDevice::ReadOther | QFileDevice::ExeOther;

TEST(UserFolders, FolderTheUserCanWriteIsTheDialogsFolder)
{
    QTemporaryDir tmp;
    const QString program = tmp.path() + QStringLiteral("/フィグラン/data");
    ASSERT_TRUE(QDir().mkpath(program));
    EXPECT_TRUE(rt::FolderTakesNewFiles(program));
    // A folder that takes new files comes back just as it was given, with no look at the documents
    // folder.
    EXPECT_EQ(rt::FileDialogFolder(program), program);
}

TEST(UserFolders, DocumentsFolderAsTheDesktopNamesItElseTheHomeFolder)
{
    {
        // Each block has a home of its own that goes before the next one is made, so no case sees
        // the folders of another.
        TemporaryHome home(QStringLiteral("ドキュメント"));
        ASSERT_TRUE(QDir().mkpath(home.PathOf(QStringLiteral("ドキュメント"))));
        EXPECT_EQ(rt::DocumentsFolder(), home.PathOf(QStringLiteral("ドキュメント")));
    }
    {
        TemporaryHome home(QStringLiteral("ドキュメント")); // named, but not there
        EXPECT_EQ(rt::DocumentsFolder(), home.path());
    }
    {
        TemporaryHome home; // no user-dirs.dirs: the usual name
        ASSERT_TRUE(QDir().mkpath(home.PathOf(QStringLiteral("Documents"))));
        EXPECT_EQ(rt::DocumentsFolder(), home.PathOf(QStringLiteral("Documents")));
    }
    {
        // Neither a named folder nor the usual one is there, which leaves the home folder itself.
        TemporaryHome home;
        EXPECT_EQ(rt::DocumentsFolder(), home.path());
    }
}

TEST(UserFolders, ReadOnlyOrMissingProgramFolderSendsTheDialogsToTheDocumentsFolder)
{
    // The super-user can write to a read-only folder, so the checks below hold only for an
    // ordinary user. When the call returns true, this process has nothing more to do.
    if (RanAsOrdinaryUser())
        return;
    TemporaryHome home(QStringLiteral("ドキュメント"));
    const QString documents = home.PathOf(QStringLiteral("ドキュメント"));
    ASSERT_TRUE(QDir().mkpath(documents));
    QTemporaryDir tmp;
    const QString program = tmp.path() + QStringLiteral("/usr/lib/figuran/data");
    ASSERT_TRUE(QDir().mkpath(program));
    // Set last, because mkpath needs write permission while it builds the path.
    ASSERT_TRUE(QFile::setPermissions(program, kReadOnlyFolder));

    EXPECT_FALSE(rt::FolderTakesNewFiles(program));
    EXPECT_EQ(rt::FileDialogFolder(program), documents);
    // A folder that is not there is treated like a read-only one: it takes no files and is not
    // made for the purpose.
    EXPECT_FALSE(rt::FolderTakesNewFiles(tmp.path() + QStringLiteral("/なくなった")));
    EXPECT_EQ(rt::FileDialogFolder(tmp.path() + QStringLiteral("/なくなった")), documents);
    // With the documents folder gone too, the same read-only program folder now leads to the last
    // choice, the home folder.
    ASSERT_TRUE(QDir(documents).removeRecursively());
    EXPECT_EQ(rt::FileDialogFolder(program), home.path());

    // The owner gets write permission back before tmp removes its tree at the end of the test.
    ASSERT_TRUE(QFile::setPermissions(program, kReadOnlyFolder | QFileDevice::WriteOwner));
}

} // namespace
