// SPDX-License-Identifier: GPL-3.0-or-later
// Files that a pupil's USB stick may bring: far too long, one endless line, endless records,
// things that are not files at all. Every reader must stop after what its format can use and
// must never wait for data that does not come.
#include "support/FileFixtures.h"

#include "files/Catalogue.h"
#include "files/FigureFile.h"
#include "files/FileChecks.h"
#include "files/HelpText.h"
#include "model/Messages.h"
#include "core/runtime/Cp932.h"
#include "core/runtime/RuntimeError.h"
#include "platform/core/QtText.h"
#include "platform/core/SeqFile.h"

#include <QFile>
#include <chrono>
#include <fcntl.h>
#include <future>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qint64 kGiB = qint64(1) << 30;

QByteArray FigureText(int pairs)
{
    QByteArray text = "@A-B-C-A\r\n";
    text.reserve(pairs * 16 + 16);
    for (int k = 0; k < pairs; ++k) {
        text += "A\r\n";
        text += ' ' + QByteArray::number(k % 1000) + ", " + QByteArray::number(k % 7) + ", 0\r\n";
    }
    return text;
}

// Writes head and then extends the file with a hole to size bytes: the file system stores
// nothing for the hole, and every byte of it reads as NUL. False when it cannot hold such a file.
bool WriteSparse(const QString& path, const QByteArray& head, qint64 size)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(head) != head.size())
        return false;
    return file.resize(size);
}

// Runs work on another thread and waits for it; when it has not finished in time, release()
// runs again and again (to unblock each wait) until it has, and the result says so.
bool FinishesInTime(const std::function<void()>& work, const std::function<void()>& release)
{
    auto done = std::async(std::launch::async, work);
    if (done.wait_for(std::chrono::seconds(10)) == std::future_status::ready) {
        done.get();
        return true;
    }
    do
        release();
    while (done.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready);
    done.get();
    return false;
}

class HostileInput : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        program_.programFolder = dir_.path();
        program_.figure = FigureInUse();
        before_ = program_.figure;
    }

    // The path tried first, then read, as the program loads a figure.
    bool Load(const QString& path)
    {
        outcome_ = FileProbe(path).Run();
        if (!outcome_.done())
            return false;
        bool threeD = false;
        outcome_ = ReadFigure(program_.figure, path, threeD);
        selections_ += outcome_.done() ? 1 : 0;
        return outcome_.done();
    }

    JapaneseTempDir dir_;
    Program program_;
    FigureStore before_;
    Outcome outcome_;
    int selections_ = 0;
};

TEST_F(HostileInput, MillionLinePairsGiveTheFirst45Vertices)
{
    const QString path = dir_.file(QStringLiteral("百万組.usd"));
    WriteBytes(path, FigureText(1000000));
    ASSERT_TRUE(Load(path));
    ASSERT_EQ(program_.figure.vertexCount, kMaxVertices);
    EXPECT_EQ(program_.figure.vertices[44].x, 44.0f);
    EXPECT_EQ(program_.figure.vertices[44].y, 2.0f);
    EXPECT_EQ(selections_, 1);
}

// What follows the 45th vertex is never read: here a hole of 8 GiB of NUL bytes, which would
// be one overlong line if it were.
TEST_F(HostileInput, NothingAfterThe45thVertexIsRead)
{
    const QString path = dir_.file(QStringLiteral("穴あき.usd"));
    if (!WriteSparse(path, FigureText(kMaxVertices), 8 * kGiB))
        GTEST_SKIP() << "the temporary folder's file system cannot hold a sparse 8 GiB file";
    ASSERT_TRUE(Load(path));
    EXPECT_EQ(program_.figure.vertexCount, kMaxVertices);
}

struct EndlessCase {
    const char* name;
    QByteArray head; // then NUL bytes up to 8 GiB
};

// One endless line where the wire, a label or a coordinate field should be: the reader gives
// up after SeqFile::kMaxLineBytes with the structure message and leaves the figure alone.
TEST_F(HostileInput, AnEndlessLineIsRefusedWithTheStructureMessage)
{
    const EndlessCase cases[] = {
        {"wire", "@A-B"},
        {"label", "@A-B\r\n"},
        {"coordinates", "@A-B\r\nA\r\n 1, 2, "},
    };
    for (const EndlessCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir_.file(QString::fromLatin1(c.name) + QStringLiteral("の行.usd"));
        if (!WriteSparse(path, c.head, 8 * kGiB))
            GTEST_SKIP() << "the temporary folder's file system cannot hold a sparse 8 GiB file";
        EXPECT_FALSE(Load(path));
        EXPECT_EQ(MessageText(outcome_), path + msg::kBadStructure);
        ExpectSameFigure(program_.figure, before_);
        EXPECT_EQ(selections_, 0);
        QFile::remove(path);
    }
}

TEST_F(HostileInput, AWireOfExactlyTheLineLimitIsRead)
{
    const QString path = dir_.file(QStringLiteral("長い線.usd"));
    const QByteArray wire(rt::SeqFile::kMaxLineBytes, '-');
    WriteBytes(path, wire + "\r\nA\r\n 1, 2, 3\r\n");
    ASSERT_TRUE(Load(path));
    EXPECT_EQ(program_.figure.wire.size(), rt::SeqFile::kMaxLineBytes);
    EXPECT_EQ(program_.figure.vertexCount, 1);
}

TEST_F(HostileInput, MillionRecordsInTheIndexGiveTwentyTitles)
{
    QByteArray index;
    const QByteArray title = ToQByteArray(rt::EncodeCp932(u"図形"));
    for (int i = 0; i < 1000000; ++i)
        index += title + QByteArray::number(i) + ",base" + QByteArray::number(i) + "\r\n";
    WriteBytes(program_.programFolder + QStringLiteral("/index.ind"), index);
    const QStringList titles = ReadIndexFile(program_).titles;
    ASSERT_EQ(titles.size(), kMaxCatalogueEntries);
    EXPECT_EQ(program_.state.catalogueBases[19], QStringLiteral("base19"));
    EXPECT_TRUE(program_.state.catalogueBases[20].isEmpty());
}

TEST_F(HostileInput, AnEndlessIndexFieldIsReportedAsAMissingIndex)
{
    const QString path = program_.programFolder + QStringLiteral("/index.ind");
    if (!WriteSparse(path, ToQByteArray(rt::EncodeCp932(u"三角形,sankaku\r\n四角")), 8 * kGiB))
        GTEST_SKIP() << "the temporary folder's file system cannot hold a sparse 8 GiB file";
    const IndexRead read = ReadIndexFile(program_);
    EXPECT_EQ(read.titles, QStringList{QStringLiteral("三角形")});
    EXPECT_EQ(MessageText(read.outcome), msg::kNoFilePrefix + path + msg::kNoFileSuffix);
}

TEST_F(HostileInput, AnEndlessHelpLineGivesTheMissingText)
{
    const QString path = dir_.file(QStringLiteral("usage.txt"));
    if (!WriteSparse(path, ToQByteArray(rt::EncodeCp932(u"はじめに\r\n")), 8 * kGiB))
        GTEST_SKIP() << "the temporary folder's file system cannot hold a sparse 8 GiB file";
    EXPECT_EQ(ReadHelpText(dir_.path(), QStringLiteral("usage.txt")), path + msg::kHelpMissingSuffix);
}

// A help file of endless short lines is shown up to kMaxHelpTextChars, in whole lines.
TEST_F(HostileInput, AnEndlessHelpFileIsCutAtTheHelpLimit)
{
    const QByteArray line = ToQByteArray(rt::EncodeCp932(u"図形を選んでください。\r\n"));
    QByteArray text;
    while (text.size() < 4 * kMaxHelpTextChars)
        text += line;
    WriteBytes(dir_.file(QStringLiteral("learn.txt")), text);
    const QString shown = ReadHelpText(dir_.path(), QStringLiteral("learn.txt"));
    EXPECT_GE(shown.size(), kMaxHelpTextChars);
    EXPECT_LT(shown.size(), kMaxHelpTextChars + 64);
    EXPECT_TRUE(shown.endsWith(QStringLiteral("図形を選んでください。\r\n")));
}

// Regression: a named pipe given the name of a figure file made the probe wait for a writer
// that never came, so the program hung. It is refused like any file that cannot be read.
TEST_F(HostileInput, NamedPipeAsFigureFileDoesNotHang)
{
    const QString path = dir_.file(QStringLiteral("管.usd"));
    const QByteArray native = QFile::encodeName(path);
    ASSERT_EQ(::mkfifo(native.constData(), 0600), 0);
    bool read = true;
    const bool finished = FinishesInTime([&] { read = Load(path); },
                                         [&] {
                                             const int writer = ::open(native.constData(), O_WRONLY | O_NONBLOCK);
                                             if (writer >= 0)
                                                 ::close(writer);
                                         });
    ASSERT_TRUE(finished) << "reading a named pipe waited for a writer";
    EXPECT_FALSE(read);
    EXPECT_EQ(outcome_.task, FileTask::Probe);
    EXPECT_EQ(outcome_.errorNumber, rt::ErrPermissionDenied);
    ExpectSameFigure(program_.figure, before_);
}

TEST_F(HostileInput, NamedPipeIsRefusedByTheSequentialFile)
{
    const QString path = dir_.file(QStringLiteral("管.txt"));
    const QByteArray native = QFile::encodeName(path);
    ASSERT_EQ(::mkfifo(native.constData(), 0600), 0);
    int number = 0;
    const bool finished = FinishesInTime(
        [&] {
            rt::SeqFile file;
            try {
                file.OpenInput(path);
            } catch (const rt::RuntimeError& e) {
                number = e.number();
            }
        },
        [&] {
            const int other = ::open(native.constData(), O_WRONLY | O_NONBLOCK);
            if (other >= 0)
                ::close(other);
        });
    ASSERT_TRUE(finished) << "opening a named pipe waited for the other end";
    EXPECT_EQ(number, rt::ErrPermissionDenied);
}

// A device in place of a figure (here the endless zero device) is refused before reading.
TEST_F(HostileInput, DeviceInPlaceOfAFigureIsRefused)
{
    const QString path = dir_.file(QStringLiteral("装置.usd"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path));
    EXPECT_FALSE(Load(path));
    EXPECT_EQ(outcome_.kind, Outcome::Kind::FileError);
    ExpectSameFigure(program_.figure, before_);
}

} // namespace
