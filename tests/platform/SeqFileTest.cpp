// SPDX-License-Identifier: GPL-3.0-or-later
// Sequential files: Line Input, Input #, Print #, EOF and the error numbers of Open and Close.
#include "core/runtime/RuntimeError.h"
#include "support/ErrorOf.h"
#include "platform/core/SeqFile.h"
#include "support/DecimalCommaLocale.h"
#include "QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <unistd.h>
#include <variant>
#include <vector>

namespace {

class SeqFileTest : public ::testing::Test {
protected:
    QString PathOf(const QString& name) const { return dir_.filePath(name); }

    // A file named in Japanese with the given bytes.
    QString Write(const QByteArray& bytes, const QString& name = QStringLiteral("図形データ.usd"))
    {
        const QString path = PathOf(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }

    QByteArray Read(const QString& path) const
    {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }

    QStringList AllLines(const QString& path)
    {
        rt::SeqFile file;
        file.OpenInput(path);
        QStringList lines;
        while (!file.Eof())
            lines << file.LineInput();
        EXPECT_EQ(ErrorOf([&] { file.LineInput(); }), rt::ErrInputPastEnd);
        file.Close();
        return lines;
    }

    QTemporaryDir dir_;
};

struct LineCase {
    const char* bytes;
    QStringList lines;
};

TEST_F(SeqFileTest, LineInputAcceptsEveryLineEnd)
{
    const LineCase cases[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\r\nb", {"a", "b"}}, // no line end after the last line
        {"a\nb\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"a\r\r\nb", {"a", "", "b"}},
        {"a\n\rb", {"a", "", "b"}},
        {"\r\n", {""}},
        {"", {}},
        {"@A-B,\"C\" D\r\n", {"@A-B,\"C\" D"}}, // a whole line, commas and quotes included
    };
    for (const auto& c : cases)
        EXPECT_EQ(AllLines(Write(c.bytes)), c.lines) << c.bytes;
}

TEST_F(SeqFileTest, LineInputReadsAcrossTheReadAheadBuffer)
{
    // The CR LF of the first line straddles the 64 KiB read-ahead boundary.
    const QByteArray first(65535, 'x');
    EXPECT_EQ(AllLines(Write(first + "\r\ny")), QStringList({QString::fromLatin1(first), "y"}));
    QByteArray many;
    QStringList expected;
    for (int i = 0; i < 30000; ++i) {
        many += QByteArray::number(i) + (i % 3 == 0 ? "\r\n" : i % 3 == 1 ? "\n" : "\r");
        expected << QString::number(i);
    }
    EXPECT_EQ(AllLines(Write(many)), expected);
}

TEST_F(SeqFileTest, ReadsCp932Lines)
{
    const QString path = Write(QByteArray::fromHex("8e4f8a708c60 0d0a cadeb2c4 0d0a 433a5c782e757364 0d0a 613f62 0d0a 0d0a"));
    EXPECT_EQ(AllLines(path), QStringList({"三角形", "ﾊﾞｲﾄ", "C:\\x.usd", "a?b", ""}));
}

TEST_F(SeqFileTest, InvalidBytesReadAsReplacementCharacters)
{
    EXPECT_EQ(AllLines(Write(QByteArray::fromHex("41 80 81"))), QStringList({QString::fromUtf16(u"A\uFFFD\uFFFD")}));
}

TEST_F(SeqFileTest, ReadsTheWorkedTriangleFigure)
{
    const QString path = Write("@A-B-C-A\r\nA\r\n 0, 0, 0\r\nB\r\n 4, 0, 0\r\nC\r\n 0, 3, 0\r\n",
                               QStringLiteral("さんかく.usd"));
    EXPECT_EQ(Read(path).size(), 49);

    rt::SeqFile in;
    in.OpenInput(path);
    EXPECT_EQ(in.LineInput(), QStringLiteral("@A-B-C-A"));
    std::vector<float> coords;
    while (!in.Eof()) {
        in.LineInput();
        for (int i = 0; i < 3; ++i)
            coords.push_back(in.InputSingle());
    }
    EXPECT_EQ(coords, (std::vector<float>{0, 0, 0, 4, 0, 0, 0, 3, 0}));
}

// One Input # read: a text field, or a number field with its expected value.
struct Text {
    const char16_t* value;
};
struct Number {
    double value;
};
using Field = std::variant<Text, Number>;

struct FieldCase {
    const char* bytes;
    std::vector<Field> fields;
};

TEST_F(SeqFileTest, InputReadsFields)
{
    const FieldCase cases[] = {
        {"\x8e\x4f\x8a\x70\x8c\x60" ",sankaku\r\n" "\x8e\x6c\x8a\x70\x8c\x60" ",shikaku\r\n", // CP932
         {Text{u"三角形"}, Text{u"sankaku"}, Text{u"四角形"}, Text{u"shikaku"}}},
        {"\"a, b\",c", {Text{u"a, b"}, Text{u"c"}}},
        {"\"q\" junk,next", {Text{u"q"}, Text{u"next"}}},
        {"\"unterminated, to the end", {Text{u"unterminated, to the end"}}},
        {"  title  ,  base  \r\n", {Text{u"title"}, Text{u"base"}}},
        {"a,,b", {Text{u"a"}, Text{u""}, Text{u"b"}}},
        {"a\nb\rc", {Text{u"a"}, Text{u"b"}, Text{u"c"}}},
        {" 0, 0, 0\r\n", {Number{0}, Number{0}, Number{0}}},
        {" .8,-1, 0\r\n", {Number{0.8}, Number{-1}, Number{0}}},
        {"-.25, 1.5, 2", {Number{-0.25}, Number{1.5}, Number{2}}},
        {"1 2   3\r\n", {Number{1}, Number{2}, Number{3}}},
        {"1 , 2\t,3 \r\n", {Number{1}, Number{2}, Number{3}}},
        {"1,,3", {Number{1}, Number{0}, Number{3}}},
        {"-3e2x,5", {Number{-300}, Number{5}}},
        {"\"12\",abc", {Number{12}, Number{0}}},
        {"1\r\n\r\n2", {Number{1}, Number{0}, Number{2}}},
        {"7,word\r\n", {Number{7}, Text{u"word"}}},
    };
    for (const auto& c : cases) {
        rt::SeqFile file;
        file.OpenInput(Write(c.bytes));
        for (const Field& f : c.fields) {
            if (const auto* t = std::get_if<Text>(&f))
                EXPECT_EQ(file.InputString(), QString::fromUtf16(t->value)) << c.bytes;
            else
                EXPECT_EQ(file.InputNumber(), std::get<Number>(f).value) << c.bytes;
        }
        EXPECT_TRUE(file.Eof()) << c.bytes;
        file.Close();
    }
}

struct PastEndCase {
    const char* bytes;
    const char* reads; // L: Line Input, N: an Input # number; the last read fails
};

TEST_F(SeqFileTest, ReadingPastTheEndRaises62)
{
    const PastEndCase cases[] = {
        {"", "N"},
        {"", "L"},
        {"1,2", "NNN"},
        {"1,2,", "NNN"},
        {"A\r\n", "LN"}, // a label line without its coordinates line
        {"@A\r\nA\r\n 1, 2, 3\r\n\r\n", "LLNNNLN"}, // an empty line after the last coordinates
        {"x\r\n", "LL"},
    };
    for (const auto& c : cases) {
        rt::SeqFile file;
        file.OpenInput(Write(c.bytes));
        const std::string reads = c.reads;
        for (std::size_t i = 0; i + 1 < reads.size(); ++i)
            reads[i] == 'L' ? (void)file.LineInput() : (void)file.InputNumber();
        EXPECT_TRUE(file.Eof()) << c.bytes;
        EXPECT_EQ(ErrorOf([&] { reads.back() == 'L' ? (void)file.LineInput() : (void)file.InputNumber(); }),
                  rt::ErrInputPastEnd)
            << c.bytes;
        EXPECT_EQ(ErrorOf([&] { file.InputString(); }), rt::ErrInputPastEnd) << c.bytes;
    }
}

// Regression: blanks or a tab after the last comma were read as one more field of 0, so a
// figure file cut after y and ending in blanks loaded with z = 0.
TEST_F(SeqFileTest, OnlyBlanksLeftBeforeTheEndRaises62)
{
    for (const char* bytes : {"1,2, ", "1,2,\t", "1,2, \t  \t", "   "}) {
        rt::SeqFile file;
        file.OpenInput(Write(bytes));
        if (bytes[0] == '1') {
            EXPECT_EQ(file.InputNumber(), 1.0) << bytes;
            EXPECT_EQ(file.InputNumber(), 2.0) << bytes;
        }
        EXPECT_EQ(ErrorOf([&] { file.InputNumber(); }), rt::ErrInputPastEnd) << bytes;
        EXPECT_EQ(ErrorOf([&] { file.InputString(); }), rt::ErrInputPastEnd) << bytes;
        file.Close();
    }
    // A blank line before more data is still an empty field.
    rt::SeqFile file;
    file.OpenInput(Write("1\r\n \t\r\n2"));
    EXPECT_EQ(file.InputNumber(), 1.0);
    EXPECT_EQ(file.InputNumber(), 0.0);
    EXPECT_EQ(file.InputNumber(), 2.0);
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
    for (const float expected : {0.8f, -1.5f, 22.5f, -0.25f, 1.5f})
        EXPECT_EQ(file.InputSingle(), expected);
}

TEST_F(SeqFileTest, InputSingleOverflowsBeyondTheSingleRange)
{
    rt::SeqFile file;
    file.OpenInput(Write("1E39,1E400,2"));
    EXPECT_EQ(ErrorOf([&] { file.InputSingle(); }), rt::ErrOverflow);
    EXPECT_EQ(ErrorOf([&] { file.InputSingle(); }), rt::ErrOverflow);
    EXPECT_EQ(file.InputSingle(), 2.0f);
}

TEST_F(SeqFileTest, ALineOverTheLimitRaisesDeviceIo)
{
    const qint64 limit = rt::SeqFile::kMaxLineBytes;
    const QByteArray atLimit(limit, 'a');
    rt::SeqFile file;
    file.OpenInput(Write(atLimit + "\r\n" + atLimit + "a\r\nnext\r\n"));
    EXPECT_EQ(file.LineInput().size(), limit);
    EXPECT_EQ(ErrorOf([&] { file.LineInput(); }), rt::ErrDeviceIo);
    file.Close();

    file.OpenInput(Write(atLimit + "a,b", QStringLiteral("長い欄.ind")));
    EXPECT_EQ(ErrorOf([&] { file.InputString(); }), rt::ErrDeviceIo);
    file.Close();

    file.OpenInput(Write("\"" + atLimit + "a\"", QStringLiteral("長い引用.ind")));
    EXPECT_EQ(ErrorOf([&] { file.InputString(); }), rt::ErrDeviceIo);
}

TEST_F(SeqFileTest, OpenRaisesTheClassicNumbers)
{
    Write("x", QStringLiteral("ファイル.usd"));
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("フォルダ")));
    struct OpenCase {
        QString path;
        int error;
    };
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

TEST_F(SeqFileTest, StatementsCheckThatTheFileIsOpen)
{
    rt::SeqFile file;
    EXPECT_EQ(ErrorOf([&] { file.LineInput(); }), rt::ErrBadFileNumber);
    EXPECT_EQ(ErrorOf([&] { file.InputString(); }), rt::ErrBadFileNumber);
    EXPECT_EQ(ErrorOf([&] { file.Eof(); }), rt::ErrBadFileNumber);
    file.Close(); // closing a closed file does nothing

    const QString path = Write("x\r\n");
    file.OpenInput(path);
    EXPECT_EQ(ErrorOf([&] { file.OpenInput(path); }), rt::ErrFileAlreadyOpen);
    EXPECT_EQ(file.LineInput(), QStringLiteral("x")); // the first open is still in force
    file.Close();
    EXPECT_EQ(ErrorOf([&] { file.Eof(); }), rt::ErrBadFileNumber);
}

} // namespace
