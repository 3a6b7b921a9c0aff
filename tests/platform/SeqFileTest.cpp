// SPDX-License-Identifier: GPL-3.0-or-later
// Sequential files: opening real files and the error numbers of Open and Close, the statements
// on a file, and Input # of numbers through Val. (What the statements read is the core
// reader's own test, over bytes.)
#include "core/runtime/RuntimeError.h"
#include "support/ErrorOf.h"
#include "platform/core/SeqFile.h"
#include "support/DecimalCommaLocale.h"
#include "support/OrdinaryUser.h"
#include "QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Runs the sequential file reader on real files, each test in a temporary folder of its own. The
// tests write raw bytes with Write, hand the returned path to a rt::SeqFile and compare what its
// statements give or which error they raise. A failed open, a closed file and a read past the end
// each have their own number, and several tests go on using the file after an error to check the
// state it was left in.
class SeqFileTest : public ::testing::Test {
protected:
    QString PathOf(const QString& name) const { return dir_.filePath(name); }

    // A file named in Japanese with the given bytes.
    QString Write(const QByteArray& bytes, const QString& name = QStringLiteral("図形データ.usd"))
    {
        const QString path = PathOf(name);
        QFile f(path);
        // WriteOnly empties an existing file, so a second Write under the same name replaces the
        // first. The bytes are surely on disk only when f closes at the return, before the caller
        // can open the path.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }

    QByteArray Read(const QString& path) const
    {
        // Reads with QFile, past the reader under test, to check the bytes on disk themselves.
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }

    QStringList AllLines(const QString& path)
    {
        rt::SeqFile file;
        file.OpenInput(path);
        QStringList lines;
        // Eof is asked before each read, so an empty file gives an empty list. One read more than
        // there are lines must then raise the error instead of giving an empty line.
        while (!file.Eof())
            lines << file.LineInput();
        EXPECT_EQ(ErrorOf([&] { file.LineInput(); }), rt::ErrInputPastEnd);
        file.Close();
        return lines;
    }

    QTemporaryDir dir_;
};

TEST_F(SeqFileTest, ReadsAFileOfManyChunks)
{
    QByteArray bytes;
    QStringList expected;
    for (int i = 0; i < 20000; ++i) {
        // Each line is 6 bytes of Shift_JIS, the digits of i and CR LF: 9 bytes for i = 0, 13 for
        // i = 19999. The changing length moves the chunk edges about, so they can fall inside a
        // two-byte character or between CR and LF.
        bytes += QByteArray::fromHex("8e4f8a708c60") + QByteArray::number(i) + "\r\n"; // 三角形
        expected << QStringLiteral("三角形") + QString::number(i);
    }
    // The lines come to 248890 bytes. Should the chunk size grow past a third of that, the test
    // stops here rather than pass without crossing several chunks.
    ASSERT_GT(bytes.size(), 3 * qint64(rt::SeqReader::kChunkBytes));
    EXPECT_EQ(AllLines(Write(bytes)), expected);
}

TEST_F(SeqFileTest, ReadsTheWorkedTriangleFigure)
{
    const QString path = Write("@A-B-C-A\r\nA\r\n 0, 0, 0\r\nB\r\n 4, 0, 0\r\nC\r\n 0, 3, 0\r\n",
                               QStringLiteral("さんかく.usd"));
    // 10 bytes for the wire line, then 3 + 10 for each of the three vertices, line ends included.
    EXPECT_EQ(Read(path).size(), 49);

    rt::SeqFile in;
    in.OpenInput(path);
    EXPECT_EQ(in.LineInput(), QStringLiteral("@A-B-C-A"));
    std::vector<float> coords;
    // Each turn takes a name line and three numbers. The third number must also use up its line
    // end: otherwise the next LineInput would return the empty rest of that line, and the name B
    // would be read as a number.
    while (!in.Eof()) {
        in.LineInput();
        for (int i = 0; i < 3; ++i)
            coords.push_back(in.InputSingle());
    }
    EXPECT_EQ(coords, (std::vector<float>{0, 0, 0, 4, 0, 0, 0, 3, 0}));
}

struct NumberCase {
    const char* bytes;
    // Must list every field in bytes, since the test expects the end of the file right after the
    // last one.
    std::vector<double> values;
};

// Input # of a number is Val of the field the reader gives (the fields themselves are the core
// reader's tests).
TEST_F(SeqFileTest, InputNumberReadsEachFieldAsVal)
{
    // Commas, blanks and line ends all part fields, but blanks around a comma add none: "1 , 2" is
    // two fields, while "1,,3" has an empty one that reads as 0. Val takes the longest number at
    // the front, so "-3e2x" gives -300 and "abc" gives 0.
    const NumberCase cases[] = {
        {" 0, 0, 0\r\n", {0, 0, 0}},
        {" .8,-1, 0\r\n", {0.8, -1, 0}},
        {"-.25, 1.5, 2", {-0.25, 1.5, 2}},
        {"1 2   3\r\n", {1, 2, 3}},
        {"1 , 2\t,3 \r\n", {1, 2, 3}},
        {"1,,3", {1, 0, 3}},
        {"-3e2x,5", {-300, 5}},
        {"\"12\",abc", {12, 0}},
        {"1\r\n\r\n2", {1, 0, 2}},
        {"1\r\n \t\r\n2", {1, 0, 2}}, // a blank line before more data is an empty field
    };
    for (const auto& c : cases) {
        rt::SeqFile file;
        file.OpenInput(Write(c.bytes));
        for (const double value : c.values)
            EXPECT_EQ(file.InputNumber(), value) << c.bytes;
        // A final line end or blank must not count as one more, empty field: " 0, 0, 0" with CR LF
        // is at its end after three reads.
        EXPECT_TRUE(file.Eof()) << c.bytes;
        EXPECT_EQ(ErrorOf([&] { file.InputNumber(); }), rt::ErrInputPastEnd) << c.bytes;
        EXPECT_EQ(ErrorOf([&] { file.InputSingle(); }), rt::ErrInputPastEnd) << c.bytes;
        file.Close();
    }
    rt::SeqFile file;
    file.OpenInput(Write("7,word\r\n"));
    // The comma is used up with the number, so the string read next starts at the word itself.
    EXPECT_EQ(file.InputNumber(), 7.0);
    EXPECT_EQ(file.InputString(), QStringLiteral("word"));
    EXPECT_TRUE(file.Eof());
}

// Regression: Input # read its numbers through the C library, so under a decimal-comma locale
// " .8" came back as 0.
TEST_F(SeqFileTest, InputReadsThePointUnderADecimalCommaLocale)
{
    const DecimalCommaLocale locale;
    ASSERT_TRUE(locale.active()) << locale.why();
    rt::SeqFile file;
    file.OpenInput(Write(" .8,-1.5, 2.25E+1\r\n-.25 1.5\r\n"));
    // The second line's values are parted by a blank alone. 2.25E+1 is 22.5, and every value here
    // is exact in binary except .8, which must round to the same float as 0.8f.
    for (const float expected : {0.8f, -1.5f, 22.5f, -0.25f, 1.5f})
        EXPECT_EQ(file.InputSingle(), expected);
}

TEST_F(SeqFileTest, InputSingleOverflowsBeyondTheSingleRange)
{
    rt::SeqFile file;
    file.OpenInput(Write("1E39,1E400,2"));
    // 1E39 fits a double but is above the largest single, about 3.4E38; 1E400 is too large even
    // for a double. Both must give the same error.
    EXPECT_EQ(ErrorOf([&] { file.InputSingle(); }), rt::ErrOverflow);
    EXPECT_EQ(ErrorOf([&] { file.InputSingle(); }), rt::ErrOverflow);
    // A field that overflowed is still used up, so reading goes on with the one after it.
    EXPECT_EQ(file.InputSingle(), 2.0f);
}

TEST_F(SeqFileTest, OpenRaisesTheClassicNumbers)
{
    Write("x", QStringLiteral("ファイル.usd"));
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("フォルダ")));
    struct OpenCase {
        QString path;
        int error;
    };
    // A missing file in an existing folder differs from a missing folder, and a plain file used as
    // a folder counts as the latter. The long name takes 900 bytes in UTF-8, over the 255 Linux
    // file systems commonly allow. The name with a null character would end at "a" if passed on as
    // a C string.
    const OpenCase cases[] = {
        {PathOf(QStringLiteral("ない.usd")), rt::ErrFileNotFound},
        {PathOf(QStringLiteral("ないフォルダ/ない.usd")), rt::ErrPathNotFound},
        {PathOf(QStringLiteral("ファイル.usd/中.usd")), rt::ErrPathNotFound},
        {PathOf(QStringLiteral("フォルダ")), rt::ErrPermissionDenied},
        {PathOf(QString(300, u'長')), rt::ErrBadFileName},
        {PathOf(QStringLiteral("a") + QChar(u'\0') + QStringLiteral("b")), rt::ErrBadFileName},
        {QString(), rt::ErrFileNotFound},
    };
    for (const auto& c : cases) {
        rt::SeqFile file;
        EXPECT_EQ(ErrorOf([&] { file.OpenInput(c.path); }), c.error) << c.path.toStdString();
        EXPECT_EQ(ErrorOf([&] { file.Eof(); }), rt::ErrBadFileNumber) << "a failed open leaves the file closed";
    }
}

// Only plain files are read: a pipe or a device could keep the reader waiting, or never end.
TEST_F(SeqFileTest, OpenRefusesWhatIsNotAPlainFile)
{
    const QString pipe = PathOf(QStringLiteral("管.txt"));
    // Nobody writes to this pipe, so an ordinary blocking open for reading would hang the test.
    // Mode 0600 lets the owner read it, which leaves its kind as the reason for the refusal.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString device = PathOf(QStringLiteral("装置.txt"));
    // The link leads to a device without an end, so what counts is the kind of the target, not of
    // the link.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), device));
    for (const QString& path : {pipe, device, QStringLiteral("/dev/null")}) {
        rt::SeqFile file;
        EXPECT_EQ(ErrorOf([&] { file.OpenInput(path); }), rt::ErrPermissionDenied) << path.toStdString();
        EXPECT_EQ(ErrorOf([&] { file.Eof(); }), rt::ErrBadFileNumber) << path.toStdString();
    }
    // A link to a plain file is that file.
    const QString link = PathOf(QStringLiteral("リンク.usd"));
    ASSERT_TRUE(QFile::link(Write("x\r\n"), link));
    rt::SeqFile file;
    file.OpenInput(link);
    EXPECT_EQ(file.LineInput(), QStringLiteral("x"));
}

TEST_F(SeqFileTest, AFileTheUserMayNotReadRaisesPermissionDenied)
{
    const QString path = Write("x\r\n");
    // The owner keeps write permission only. The super-user reads such a file regardless, so the
    // open has to be tried as an ordinary user.
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::WriteOwner));
    ExpectPassesAsOrdinaryUser([&] {
        rt::SeqFile file;
        EXPECT_EQ(ErrorOf([&] { file.OpenInput(path); }), rt::ErrPermissionDenied);
        EXPECT_EQ(ErrorOf([&] { file.Eof(); }), rt::ErrBadFileNumber);
    }, {dir_.path(), path});
}

TEST_F(SeqFileTest, StatementsCheckThatTheFileIsOpen)
{
    rt::SeqFile file;
    EXPECT_EQ(ErrorOf([&] { file.LineInput(); }), rt::ErrBadFileNumber);
    EXPECT_EQ(ErrorOf([&] { file.InputString(); }), rt::ErrBadFileNumber);
    EXPECT_EQ(ErrorOf([&] { file.InputNumber(); }), rt::ErrBadFileNumber);
    EXPECT_EQ(ErrorOf([&] { file.InputSingle(); }), rt::ErrBadFileNumber);
    EXPECT_EQ(ErrorOf([&] { file.Eof(); }), rt::ErrBadFileNumber);
    file.Close(); // closing a closed file does nothing

    const QString path = Write("x\r\n");
    file.OpenInput(path);
    // The second open must fail without touching the first: the next LineInput still gives the
    // first line.
    EXPECT_EQ(ErrorOf([&] { file.OpenInput(path); }), rt::ErrFileAlreadyOpen);
    EXPECT_EQ(file.LineInput(), QStringLiteral("x")); // the first open is still in force
    file.Close();
    EXPECT_EQ(ErrorOf([&] { file.Eof(); }), rt::ErrBadFileNumber);
}

} // namespace
