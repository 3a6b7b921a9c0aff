// SPDX-License-Identifier: GPL-3.0-or-later
// What a pupil's USB stick may bring in place of a file: a named pipe, a device. The desktop
// opens files, so only it can meet them; the probe and the reader must refuse them without
// waiting for data that does not come. (Hostile bytes are the core's: tests/core/files.)
#include "support/FileFixtures.h"

#include "core/actions/FileRuns.h"
#include "core/files/FigureFile.h"
#include "core/runtime/RuntimeError.h"
#include "platform/core/FileSource.h"
#include "platform/core/QtText.h"
#include "platform/core/SeqFile.h"
#include "windows/RunDriver.h"

#include <QFile>
#include <chrono>
#include <fcntl.h>
#include <future>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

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
        program_.programFolder = ToUtf16(dir_.path());
        program_.figure = FigureInUse();
        before_ = program_.figure;
    }

    // The path tried first, then read, as the program loads a figure: the probe's run taken by
    // the desktop's driver (its boxes kept, not shown), then the file read.
    bool Load(const QString& path)
    {
        ProbeResult probe;
        const RunDriver driver([](const MessageBox&) { return 0; }, RunDriver::Yield());
        driver.Take(ProbeFile(ToUtf16(path), probe));
        if (probe.code != 1) {
            outcome_ = Outcome::FileError(FileTask::Probe, probe.errorNumber, ToUtf16(path));
            return false;
        }
        rt::FileSource source(path);
        outcome_ = ReadFigure(program_.figure, source, ToUtf16(path)).outcome;
        return outcome_.done();
    }

    JapaneseTempDir dir_;
    Program program_;
    FigureStore before_;
    Outcome outcome_;
};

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
