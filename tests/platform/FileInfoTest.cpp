// SPDX-License-Identifier: GPL-3.0-or-later
// The program folder and the date, time and length of files.
#include "platform/core/FileInfo.h"
#include "support/ErrorOf.h"
#include "core/runtime/RuntimeError.h"
#include "support/DecimalCommaLocale.h"
#include "QtPrinters.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Only the text of the path is compared; nothing here looks at the disk. Without a trailing slash,
// a caller has to put its own separator before a file name.
TEST(ProgramFolder, IsTheDataFolderBesideTheExecutable)
{
    const QString folder = rt::ProgramFolder();
    EXPECT_EQ(folder, QCoreApplication::applicationDirPath() + QStringLiteral("/data"));
    EXPECT_FALSE(folder.endsWith(u'/'));
}

TEST(FileInfo, GivesLengthAndLastChange)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("三角形.usd"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Eight characters plus CR and LF make the 10 bytes expected below; the file is not opened in
    // text mode, so no line end is translated.
    f.write("@A-B-C-A\r\n");
    f.close();
    const QDateTime when(QDate(2003, 4, 5), QTime(17, 8, 9));
    // Setting the time needs an open file, and ReadWrite keeps the contents, whereas WriteOnly
    // alone would truncate them to length 0. The time is set after the write has been closed, so
    // that no later write moves it.
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(when, QFileDevice::FileModificationTime));
    f.close();

    EXPECT_EQ(rt::FileLen(path), 10);
    EXPECT_EQ(rt::FileDateTime(path), when);
    // Year, month and day all differ, so a swapped order shows, and each needs its leading zero.
    EXPECT_EQ(rt::FormatDate(rt::FileDateTime(path)), QStringLiteral("03/04/05"));
    EXPECT_EQ(rt::FormatTime(rt::FileDateTime(path)), QStringLiteral("17:08:09"));
}

TEST(FileInfo, FormatsInLocalTime24Hours)
{
    const QDateTime morning(QDate(1999, 12, 31), QTime(7, 5, 0));
    EXPECT_EQ(rt::FormatDate(morning), QStringLiteral("99/12/31"));
    EXPECT_EQ(rt::FormatTime(morning), QStringLiteral("07:05:00"));
    EXPECT_EQ(rt::FormatTime(QDateTime(QDate(2024, 1, 2), QTime(23, 59, 58))), QStringLiteral("23:59:58"));
    // The same instant held in UTC must print as the local clock shows it: at UTC+9 its own hour
    // would be 22, on the day before.
    EXPECT_EQ(rt::FormatTime(morning.toUTC()), QStringLiteral("07:05:00"));
}

TEST(FileInfo, FormatsWithAsciiDigitsInEveryLocale)
{
    const DecimalCommaLocale locale;
    ASSERT_TRUE(locale.active()) << locale.why();
    const QDateTime when(QDate(2000, 12, 15), QTime(10, 20, 30));
    // German writes dates with dots and Egyptian Arabic has its own digits, so a formatter that
    // followed the default locale would differ from the fixed text.
    for (const QLocale& user : {QLocale(QLocale::German, QLocale::Germany), QLocale(QLocale::Arabic, QLocale::Egypt)}) {
        QLocale::setDefault(user);
        EXPECT_EQ(rt::FormatDate(when), QStringLiteral("00/12/15")) << user.name().toStdString();
        EXPECT_EQ(rt::FormatTime(when), QStringLiteral("10:20:30")) << user.name().toStdString();
    }
}

TEST(FileInfo, RaisesLikeOpen)
{
    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral("ファイル")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // A missing last name differs from a missing folder, and a plain file used as a folder counts
    // as the latter. The last name, 300 characters or 900 bytes in UTF-8, exceeds the usual limit
    // of 255 for one name.
    const struct {
        QString path;
        int error;
    } cases[] = {
        {dir.filePath(QStringLiteral("ない.usd")), rt::ErrFileNotFound},
        {dir.filePath(QStringLiteral("ない/ない.usd")), rt::ErrPathNotFound},
        {dir.filePath(QStringLiteral("ファイル/ない.usd")), rt::ErrPathNotFound},
        {dir.filePath(QString(300, u'長')), rt::ErrBadFileName},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ErrorOf([&] { rt::FileLen(c.path); }), c.error) << c.path.toStdString();
        EXPECT_EQ(ErrorOf([&] { rt::FileDateTime(c.path); }), c.error) << c.path.toStdString();
    }
}

} // namespace
