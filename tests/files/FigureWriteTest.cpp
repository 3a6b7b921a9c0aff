/*
 * Checks the exact bytes a figure is stored as, and what is left on disk when storing it succeeds
 * or fails. The first group compares the bytes from FigureFileBytes in memory. The FigureWrite
 * group goes through WriteFigure into a temporary folder and looks at the file, at the folder's
 * entries, or at what LoadFigure reads back. WriteFigure reports failure by throwing, so the
 * failure tests go through WriteError, which turns the exception into a number. Tests that change
 * permissions on the folder or limits of the process undo this before they check anything.
 */
#include "FileFixtures.h"

#include "files/FigureFile.h"
#include "platform/RuntimeError.h"
#include "support/OrdinaryUser.h"
#include "support/ScriptedMsgBox.h"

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
    return MakeFigure(QStringLiteral("@A-B-C-A"), {{0, 0, 0}, {4, 0, 0}, {0, 3, 0}});
}

// Gives the number of the error that WriteFigure raised, or 0 when it raised none. Other kinds of
// exception are not caught and fail the test.
int WriteError(const FigureStore& figure, const QString& path)
{
    try {
        WriteFigure(figure, path);
    } catch (const rt::RuntimeError& e) {
        return e.number();
    }
    return 0;
}

TEST(FigureFileBytes, WorkedTriangleIsFortyNineBytes)
{
    const QByteArray bytes = FigureFileBytes(Triangle());
    EXPECT_EQ(bytes.size(), 49);
    EXPECT_EQ(bytes, kTriangleBytes);
}

TEST(FigureFileBytes, WorkedSegmentUsesTheNumberText)
{
    const FigureStore figure = MakeFigure(QStringLiteral("@A-B"), {{0.8f, -1, 0}, {-0.25f, 1.5f, 2}});
    // A number that is not negative has a blank where the minus sign would stand, and the 0 before
    // the point is dropped: 0.8 becomes " .8", -0.25 becomes "-.25". Hence there is no blank
    // between the comma and -1.
    EXPECT_EQ(FigureFileBytes(figure), QByteArray("@A-B\r\nA\r\n .8,-1, 0\r\nB\r\n-.25, 1.5, 2\r\n"));
}

TEST(FigureFileBytes, EmptyFigureIsTheWireLineAlone)
{
    EXPECT_EQ(FigureFileBytes(MakeFigure(QStringLiteral("@A-B"), {})), QByteArray("@A-B\r\n"));
    // Even an empty wire gets its line end, so the file is never empty; the reader refuses an
    // empty file.
    EXPECT_EQ(FigureFileBytes(FigureStore{}), QByteArray("\r\n"));
}

TEST(FigureFileBytes, WritesThePresentCoordinatesNotTheSnapshot)
{
    FigureStore figure = Triangle();
    // Changes the present x alone, as a transformation would, and leaves the snapshot as it was.
    figure.vertices[1].x = 5;
    EXPECT_TRUE(FigureFileBytes(figure).contains("B\r\n 5, 0, 0\r\n"));
}

TEST(FigureFileBytes, LabelsFollowThePositionsUpToTheSmallM)
{
    FigureStore figure;
    figure.vertexCount = kMaxVertices;
    const QByteArray bytes = FigureFileBytes(figure);
    const QList<QByteArray> lines = bytes.split('\n');
    // One wire line, two lines for each vertex, and the empty piece that split leaves after the
    // last line feed.
    ASSERT_EQ(lines.size(), 1 + 2 * kMaxVertices + 1);
    EXPECT_EQ(lines[1], "A\r");
    // A label is the character code of 'A' plus the position, so after Z at 25 the labels run on
    // through the signs: 65 + 26 = 91 is "[", and 65 + 44 = 109 is "m".
    EXPECT_EQ(lines[1 + 2 * 26], "[\r");
    EXPECT_EQ(lines[1 + 2 * 27], "\\\r");
    EXPECT_EQ(lines[1 + 2 * 31], "`\r");
    EXPECT_EQ(lines[1 + 2 * 44], "m\r");
    EXPECT_EQ(lines[2], " 0, 0, 0\r");
}

TEST(FigureFileBytes, JapaneseWireIsCp932)
{
    const FigureStore figure = MakeFigure(QStringLiteral("@A図形"), {});
    EXPECT_EQ(FigureFileBytes(figure), QByteArray("@A\x90\x7d\x8c\x60\r\n"));
}

class FigureWrite : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    // Writes figure, reads it back into a fresh program; returns the display selection.
    std::optional<bool> RoundTrip(const FigureStore& figure, Program& program)
    {
        const QString path = dir_.file(QStringLiteral("往復の図形.usd"));
        WriteFigure(figure, path);
        std::optional<bool> threeD;
        // The selection arrives through the callback. If it is never called, the result stays
        // empty and equals neither true nor false, so the caller's comparison fails.
        EXPECT_TRUE(LoadFigure(program, path, [&](bool d) { threeD = d; }));
        return threeD;
    }

    JapaneseTempDir dir_;
};

TEST_F(FigureWrite, WritesTheBytesOfTheFigure)
{
    const QString path = dir_.file(QStringLiteral("三角形.usd"));
    WriteFigure(Triangle(), path);
    EXPECT_EQ(ReadBytes(path), kTriangleBytes);
    // The figure must be the only entry, so no helper file may remain after a write.
    EXPECT_EQ(dir_.entries(), QStringList({QStringLiteral("三角形.usd")}));
}

TEST_F(FigureWrite, ReplacesALongerFileWhole)
{
    const QString path = dir_.file(QStringLiteral("三角形.usd"));
    // Far longer than the 49 new bytes, so old bytes left behind at the end would show.
    WriteBytes(path, QByteArray(5000, 'x'));
    WriteFigure(Triangle(), path);
    EXPECT_EQ(ReadBytes(path), kTriangleBytes);
    EXPECT_EQ(dir_.entries().size(), 1);
}

TEST_F(FigureWrite, RoundTripKeepsSevenDigitsAndTheWire)
{
    // The wire holds a comma, blanks and quotes, which must come back as plain text and not be
    // split or unquoted. The coordinates include two that need more than seven digits.
    const FigureStore figure = MakeFigure(QStringLiteral("@A-B, \"C\" -A"),
        {{1.0f / 3.0f, 0.8f, 0}, {-2.5f, 1e-5f, 0}, {12345678.0f, -0.1f, 0}});
    Program program;
    EXPECT_EQ(RoundTrip(figure, program), false);
    const FigureStore& back = program.figure;
    EXPECT_EQ(back.wire, figure.wire);
    ASSERT_EQ(back.vertexCount, 3);
    // The text keeps seven digits, so 1/3 comes back as the neighbouring single 0.3333333, and
    // 12345678 comes back as 12345680. The others survive to the last bit.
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
        {MakeFigure(QStringLiteral("@A-B"), {{1, 2, 0}, {3, 4, 0}}), false},
        {MakeFigure(QStringLiteral("@A-B"), {{1, 2, 0}, {3, 4, -0.5f}}), true},
        {MakeFigure(QStringLiteral("@A"), {}), false},
    };
    for (const auto& c : cases) {
        Program program;
        // A mode set beforehand must not affect the answer, which depends on the z values alone; a
        // figure without vertices counts as flat.
        program.state.displayMode = 3;
        EXPECT_EQ(RoundTrip(c.figure, program), c.threeD) << c.figure.wire.toStdString();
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
    // The folder gets something inside it, so the check below can tell whether the refused write
    // removed or replaced it.
    ASSERT_TRUE(QDir().mkpath(path + QStringLiteral("/中身")));
    EXPECT_EQ(WriteError(Triangle(), path), rt::ErrPermissionDenied);
    EXPECT_TRUE(QFileInfo(path + QStringLiteral("/中身")).isDir());
    EXPECT_EQ(dir_.entries(), QStringList({QStringLiteral("図形.usd")}));
}

// A class's shared folder may take no new file while its files may be written: a new name is
// refused, an existing writable file is written in place (no save file can be made beside it).
TEST_F(FigureWrite, ReadOnlyFolderRefusesANewFileButItsWritableFileIsWrittenInPlace)
{
    if (RanAsOrdinaryUser())
        return; // permissions do not bind the superuser
    const QString path = dir_.file(QStringLiteral("三角形.usd"));
    WriteBytes(path, "old");
    QFile::setPermissions(dir_.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const int newFileError = WriteError(Triangle(), dir_.file(QStringLiteral("新しい.usd")));
    const int existingFileError = WriteError(Triangle(), path);
    // Write permission comes back before the checks, because entries cannot be removed from a
    // folder without it. This is why both results are held in variables first.
    QFile::setPermissions(dir_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(newFileError, rt::ErrPermissionDenied);
    EXPECT_EQ(existingFileError, 0);
    EXPECT_EQ(ReadBytes(path), kTriangleBytes);
    EXPECT_EQ(dir_.entries(), QStringList{QStringLiteral("三角形.usd")});
}

TEST_F(FigureWrite, ReadOnlyFileRaisesPermissionDeniedAndStaysAsItWas)
{
    if (RanAsOrdinaryUser())
        return; // permissions do not bind the superuser
    const QString path = dir_.file(QStringLiteral("三角形.usd"));
    WriteBytes(path, "old");
    // Only the file is protected. Its folder still allows a new file to be renamed over it, so the
    // writer has to respect the permission of the file itself.
    QFile::setPermissions(path, QFileDevice::ReadOwner);
    EXPECT_EQ(WriteError(Triangle(), path), rt::ErrPermissionDenied);
    EXPECT_EQ(ReadBytes(path), QByteArray("old"));
    EXPECT_EQ(dir_.entries().size(), 1);
}

// A file-size limit makes the write fail partway, as a full disk would, also for the superuser.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        // The default action of SIGXFSZ ends the process. With the signal ignored, the write call
        // itself fails and the error can be reported.
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit limit = old_;
        // Only the soft limit is lowered. An ordinary process may raise it again up to the hard
        // limit, but could not get a lowered hard limit back.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        // The limit goes back before the handler, so the signal is never live while the small
        // limit still holds.
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

TEST_F(FigureWrite, FailedWriteLeavesTheOldFileAndNoHalfWrittenFile)
{
    const QString path = dir_.file(QStringLiteral("大きな図形.usd"));
    const QByteArray old = "@A\r\nA\r\n 1, 2, 3\r\n";
    WriteBytes(path, old);
    FigureStore big;
    // The wire alone needs 4000 bytes, well over the limit of 1024, so the write cannot finish.
    big.wire = QString(4000, QLatin1Char('@'));
    big.vertexCount = kMaxVertices;
    int error = 0;
    {
        // The limit applies to the whole process, so the inner block ends it before the checks
        // read files or print anything.
        FileSizeLimit limit(1024);
        error = WriteError(big, path);
    }
    EXPECT_EQ(error, rt::ErrDeviceIo);
    // The new bytes must not touch the old file until they are completely written.
    EXPECT_EQ(ReadBytes(path), old);
    EXPECT_EQ(dir_.entries(), QStringList({QStringLiteral("大きな図形.usd")}));
}

} // namespace
