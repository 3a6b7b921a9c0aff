// SPDX-License-Identifier: GPL-3.0-or-later
// A figure file written to the disk as SAVE writes it (the core's bytes through the desktop's
// safe whole-file write), and read back from the disk.
#include "support/FileFixtures.h"

#include "core/files/FigureFile.h"
#include "core/model/Program.h"
#include "core/runtime/RuntimeError.h"
#include "platform/core/FileSource.h"
#include "platform/core/ProcessStart.h"
#include "platform/core/QtText.h"
#include "platform/core/SaveFile.h"
#include "core/runtime/Text.h"
#include "support/FileSizeLimit.h"
#include "support/OrdinaryUser.h"
#include "support/SmallDisk.h"

#include <QFileInfo>
#include <csignal>
#include <optional>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

const QByteArray kTriangleBytes = "@A-B-C-A\r\nA\r\n 0, 0, 0\r\nB\r\n 4, 0, 0\r\nC\r\n 0, 3, 0\r\n";

FigureStore Triangle()
{
    return MakeFigure(u"@A-B-C-A", {{0, 0, 0}, {4, 0, 0}, {0, 3, 0}});
}

QByteArray BytesOf(const FigureStore& figure)
{
    return ToQByteArray(FigureFileBytes(figure));
}

// What SAVE writes for figure at path.
Outcome WriteFigure(const FigureStore& figure, const QString& path)
{
    return rt::SaveFileBytes(path, BytesOf(figure));
}

int WriteError(const FigureStore& figure, const QString& path)
{
    return WriteFigure(figure, path).errorNumber;
}

// What LOAD reads from path.
FigureRead ReadFigureFile(FigureStore& figure, const QString& path)
{
    rt::FileSource source(path);
    return ReadFigure(figure, source, ToUtf16(path));
}

// A figure whose file takes about 24 KB: a long wire and all 45 vertices.
FigureStore BigFigure()
{
    FigureStore big;
    big.wire = std::u16string(24000, u'@');
    big.vertexCount = kMaxVertices;
    return big;
}

class FigureWrite : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    // Writes figure, reads it back into a fresh program; returns the display selection.
    std::optional<bool> RoundTrip(const FigureStore& figure, Program& program)
    {
        const QString path = dir_.file(QStringLiteral("往復の図形.usd"));
        WriteFigure(figure, path);
        const FigureRead read = ReadFigureFile(program.figure, path);
        if (!read.outcome.done()) {
            ADD_FAILURE() << "the written figure did not read back";
            return std::nullopt;
        }
        return read.threeD;
    }

    JapaneseTempDir dir_;
};

TEST_F(FigureWrite, WritesTheBytesOfTheFigure)
{
    const QString path = dir_.file(QStringLiteral("三角形.usd"));
    WriteFigure(Triangle(), path);
    EXPECT_EQ(ReadBytes(path), kTriangleBytes);
    EXPECT_EQ(dir_.entries(), QStringList({QStringLiteral("三角形.usd")}));
}

TEST_F(FigureWrite, ReplacesALongerFileWhole)
{
    const QString path = dir_.file(QStringLiteral("三角形.usd"));
    WriteBytes(path, QByteArray(5000, 'x'));
    WriteFigure(Triangle(), path);
    EXPECT_EQ(ReadBytes(path), kTriangleBytes);
    EXPECT_EQ(dir_.entries().size(), 1);
}

TEST_F(FigureWrite, RoundTripKeepsSevenDigitsAndTheWire)
{
    const FigureStore figure = MakeFigure(u"@A-B, \"C\" -A",
        {{1.0f / 3.0f, 0.8f, 0}, {-2.5f, 1e-5f, 0}, {12345678.0f, -0.1f, 0}});
    Program program;
    EXPECT_EQ(RoundTrip(figure, program), false);
    const FigureStore& back = program.figure;
    EXPECT_EQ(back.wire, figure.wire);
    ASSERT_EQ(back.vertexCount, 3);
    EXPECT_EQ(Bits(back.vertices[0].x), Bits(0.3333333f));
    EXPECT_EQ(Bits(back.vertices[0].y), Bits(0.8f));
    EXPECT_EQ(Bits(back.vertices[1].x), Bits(-2.5f));
    EXPECT_EQ(Bits(back.vertices[1].y), Bits(1e-5f));
    EXPECT_EQ(Bits(back.vertices[2].x), Bits(1.234568e7f));
    EXPECT_EQ(Bits(back.vertices[2].y), Bits(-0.1f));
}

TEST_F(FigureWrite, RoundTripSelectsTheViewFromTheZValues)
{
    const struct {
        FigureStore figure;
        bool threeD;
    } cases[] = {
        {MakeFigure(u"@A-B", {{1, 2, 0}, {3, 4, 0}}), false},
        {MakeFigure(u"@A-B", {{1, 2, 0}, {3, 4, -0.5f}}), true},
        {MakeFigure(u"@A", {}), false},
    };
    for (const auto& c : cases) {
        Program program;
        program.state.displayMode = 3;
        EXPECT_EQ(RoundTrip(c.figure, program), c.threeD) << rt::Utf8(c.figure.wire);
    }
}

TEST_F(FigureWrite, MissingFolderRaisesPathNotFoundAndCreatesNothing)
{
    const QString path = dir_.file(QStringLiteral("ないフォルダ/三角形.usd"));
    EXPECT_EQ(WriteError(Triangle(), path), rt::ErrPathNotFound);
    EXPECT_TRUE(dir_.entries().isEmpty());
}

TEST_F(FigureWrite, FolderInPlaceOfTheFileRaisesPermissionDenied)
{
    const QString path = dir_.file(QStringLiteral("図形.usd"));
    ASSERT_TRUE(QDir().mkpath(path + QStringLiteral("/中身")));
    EXPECT_EQ(WriteError(Triangle(), path), rt::ErrPermissionDenied);
    EXPECT_TRUE(QFileInfo(path + QStringLiteral("/中身")).isDir());
    EXPECT_EQ(dir_.entries(), QStringList({QStringLiteral("図形.usd")}));
}

// The folder takes no new file: a new name is refused, and so is an old file that is
// read-only too; neither leaves anything behind.
TEST_F(FigureWrite, ReadOnlyFolderRaisesPermissionDeniedAndKeepsTheOldFile)
{
    const QString path = dir_.file(QStringLiteral("三角形.usd"));
    WriteBytes(path, "old");
    QFile::setPermissions(path, QFileDevice::ReadOwner);
    QFile::setPermissions(dir_.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    ExpectPassesAsOrdinaryUser([&] {
        EXPECT_EQ(WriteError(Triangle(), path), rt::ErrPermissionDenied);
        EXPECT_EQ(WriteError(Triangle(), dir_.file(QStringLiteral("新しい図形.usd"))), rt::ErrPermissionDenied);
        EXPECT_EQ(ReadBytes(path), QByteArray("old"));
        EXPECT_EQ(dir_.entries(), QStringList{QStringLiteral("三角形.usd")});
    }, {dir_.path(), path});
    QFile::setPermissions(dir_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST_F(FigureWrite, ReadOnlyFileRaisesPermissionDeniedAndStaysAsItWas)
{
    const QString path = dir_.file(QStringLiteral("三角形.usd"));
    WriteBytes(path, "old");
    QFile::setPermissions(path, QFileDevice::ReadOwner);
    ExpectPassesAsOrdinaryUser([&] {
        EXPECT_EQ(WriteError(Triangle(), path), rt::ErrPermissionDenied);
        EXPECT_EQ(ReadBytes(path), QByteArray("old"));
        EXPECT_EQ(dir_.entries().size(), 1);
    }, {dir_.path(), path});
}

// A shared folder of a class: the pupil may change its files but add none. The figure is
// written into the old file itself, whole, whether it grows or shrinks.
TEST_F(FigureWrite, ReadOnlyFolderWritesAWritableOldFileInPlace)
{
    const QString path = dir_.file(QStringLiteral("三角形.usd"));
    WriteBytes(path, QByteArray(5000, 'x'));
    QFile::setPermissions(dir_.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    ExpectPassesAsOrdinaryUser([&] {
        EXPECT_EQ(WriteError(Triangle(), path), 0);
        EXPECT_EQ(ReadBytes(path), kTriangleBytes);
        EXPECT_EQ(WriteError(BigFigure(), path), 0);
        EXPECT_EQ(ReadBytes(path), BytesOf(BigFigure()));
        EXPECT_EQ(dir_.entries(), QStringList{QStringLiteral("三角形.usd")});
    }, {dir_.path(), path});
    QFile::setPermissions(dir_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// Regression: where the folder took no new file, the save emptied the old file before writing
// it, and on a full disk the old figure was gone (a 32-byte file then held 4096 bytes of the
// new wire). The whole new size is now reserved before the first byte changes.
TEST_F(FigureWrite, FullDiskInAFolderThatTakesNoNewFileLeavesTheOldFileAsItWas)
{
    const QString folder = dir_.file(QStringLiteral("小さいディスク"));
    SmallDisk disk(folder, "0755"); // root's folder: the pupil may not add files
    if (!disk.mounted())
        GTEST_SKIP() << disk.reason();
    const QString path = folder + QStringLiteral("/old.usd");
    const QByteArray old = "@A-B\r\nA\r\n 1, 2, 3\r\nB\r\n 4, 5, 6\r\n";
    ASSERT_EQ(old.size(), 32);
    WriteBytes(path, old);
    disk.Fill();
    const QStringList before = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    ExpectPassesAsOrdinaryUser([&] {
        EXPECT_EQ(WriteError(BigFigure(), path), rt::ErrDiskFull);
        EXPECT_EQ(ReadBytes(path), old);
        // A figure that fits the blocks the old file holds is written all the same.
        EXPECT_EQ(WriteError(Triangle(), path), 0);
        EXPECT_EQ(ReadBytes(path), kTriangleBytes);
    }, {dir_.path(), path});
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);

    // With room again, the same save goes through in place.
    disk.Free();
    ExpectPassesAsOrdinaryUser([&] {
        EXPECT_EQ(WriteError(BigFigure(), path), 0);
        EXPECT_EQ(ReadBytes(path), BytesOf(BigFigure()));
    });
}

TEST_F(FigureWrite, FailedWriteLeavesTheOldFileAndNoHalfWrittenFile)
{
    const QString path = dir_.file(QStringLiteral("大きな図形.usd"));
    const QByteArray old = "@A\r\nA\r\n 1, 2, 3\r\n";
    WriteBytes(path, old);
    FigureStore big;
    big.wire = std::u16string(4000, u'@');
    big.vertexCount = kMaxVertices;
    int error = 0;
    {
        FileSizeLimit limit(1024);
        error = WriteError(big, path);
    }
    EXPECT_EQ(error, rt::ErrDiskFull);
    EXPECT_EQ(ReadBytes(path), old);
    EXPECT_EQ(dir_.entries(), QStringList({QStringLiteral("大きな図形.usd")}));
}

// Regression: under a file-size limit (prlimit --fsize=2048) SAVE of a larger figure killed the
// program with SIGXFSZ and the figure in memory was lost. A child process that starts with the
// signal's default action and sets itself up as the program does must see the write error.
TEST_F(FigureWrite, FileSizeLimitGivesTheWriteErrorInsteadOfEndingTheProgram)
{
    const QString folder = dir_.file(QStringLiteral("共有"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString inFolder = dir_.file(QStringLiteral("図形.usd"));
    const QString inPlace = folder + QStringLiteral("/図形.usd");
    const QByteArray old = "@A\r\nA\r\n 1, 2, 3\r\n";
    WriteBytes(inFolder, old);
    WriteBytes(inPlace, old);
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    ASSERT_GT(BytesOf(BigFigure()).size(), 2048);
    const ChildOutcome outcome = RunAsOrdinaryUser([&] {
        std::signal(SIGXFSZ, SIG_DFL);
        rt::PrepareProcess();
        const FileSizeLimit limit(2048);
        for (const QString& path : {inFolder, inPlace}) {
            EXPECT_EQ(WriteError(BigFigure(), path), rt::ErrDiskFull) << path.toStdString();
            EXPECT_EQ(ReadBytes(path), old) << path.toStdString();
        }
        EXPECT_EQ(WriteError(Triangle(), inPlace), 0) << "a figure within the limit is still written";
    }, {dir_.path(), folder, inFolder, inPlace});
    EXPECT_TRUE(outcome.exited && outcome.status == 0) << "the save ended with " << outcome.Describe();
    EXPECT_EQ(dir_.entries(), (QStringList{QStringLiteral("共有"), QStringLiteral("図形.usd")}));
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// Every failed save carries its reason, finer than its classic number, for the program's own
// messages: the classic number stays what it was.
TEST_F(FigureWrite, EveryFailedSaveCarriesItsReasonBesideItsNumber)
{
    const QString file = dir_.file(QStringLiteral("ふつうのファイル"));
    WriteBytes(file, "x");
    const QString folderInPlace = dir_.file(QStringLiteral("フォルダ.usd"));
    ASSERT_TRUE(QDir().mkpath(folderInPlace));
    struct Case {
        const char* name;
        QString path;
        int number;
        FileReason reason;
    };
    const Case cases[] = {
        {"a missing folder", dir_.file(QStringLiteral("ない/図.usd")), rt::ErrPathNotFound, FileReason::NoFolder},
        {"a file as the folder", file + QStringLiteral("/図.usd"), rt::ErrPathNotFound, FileReason::NotAFolder},
        {"a file's folder as a file", file + QStringLiteral("/中/図.usd"), rt::ErrPathNotFound, FileReason::NotAFolder},
        {"a folder in place of the file", folderInPlace, rt::ErrPermissionDenied, FileReason::Folder},
        {"a device that is full", QStringLiteral("/dev/full"), rt::ErrDiskFull, FileReason::DiskFull},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome outcome = WriteFigure(BigFigure(), c.path);
        EXPECT_EQ(outcome.errorNumber, c.number);
        EXPECT_EQ(outcome.reason, c.reason);
    }
    // Regression: the super-user's save to /dev/full put a plain file in the device's place.
    EXPECT_TRUE(QFileInfo(QStringLiteral("/dev/full")).exists());
    EXPECT_FALSE(QFileInfo(QStringLiteral("/dev/full")).isFile());
    EXPECT_TRUE(WriteFigure(Triangle(), QStringLiteral("/dev/null")).done());
    EXPECT_FALSE(QFileInfo(QStringLiteral("/dev/null")).isFile());
    {
        const FileSizeLimit limit(1024);
        const Outcome outcome = WriteFigure(BigFigure(), dir_.file(QStringLiteral("大きい.usd")));
        EXPECT_EQ(outcome.errorNumber, rt::ErrDiskFull);
        EXPECT_EQ(outcome.reason, FileReason::SizeLimit);
    }
    const QString shut = dir_.file(QStringLiteral("閉じた"));
    ASSERT_TRUE(QDir().mkpath(shut));
    QFile::setPermissions(shut, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    ExpectPassesAsOrdinaryUser([&] {
        const Outcome outcome = WriteFigure(Triangle(), shut + QStringLiteral("/図.usd"));
        EXPECT_EQ(outcome.errorNumber, rt::ErrPermissionDenied);
        EXPECT_EQ(outcome.reason, FileReason::Denied);
    }, {dir_.path(), shut});
    QFile::setPermissions(shut, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

} // namespace
