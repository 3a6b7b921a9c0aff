// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/FileFixtures.h"

#include "files/FileChecks.h"
#include "model/Outcome.h"
#include "core/runtime/RuntimeError.h"
#include "platform/core/SeqFile.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// Probes real files in a temporary folder and checks the Outcome of each Run, then checks how a
// folder path gets its closing separator. A probe works in an open step and a close step, and a
// failed step comes back as an error number in the Outcome. One test replaces both steps through
// SetProbeSteps, a setting kept outside the probe object, so it must be set again before that test
// ends.
TEST(FileProbe, ExistingFileIsDoneAndStaysAsItWas)
{
    JapaneseTempDir dir;
    const QString path = dir.file(QStringLiteral("三角形.usd"));
    WriteBytes(path, "@A-B\r\n");
    // Taken between the write and the probe, so a different time at the end can come from the
    // probe alone.
    const QDateTime before = QFileInfo(path).lastModified();
    FileProbe probe(path);
    EXPECT_TRUE(probe.Run().done());
    EXPECT_EQ(ReadBytes(path), QByteArray("@A-B\r\n"));
    EXPECT_EQ(QFileInfo(path).lastModified(), before);
    EXPECT_TRUE(QFile::remove(path)); // closed again
}

TEST(FileProbe, FailuresComeBackWithTheirNumbersAndThePath)
{
    JapaneseTempDir dir;
    // A folder with a figure file's name: it exists but cannot be probed as a file, the third case
    // below.
    ASSERT_TRUE(QDir().mkpath(dir.file(QStringLiteral("フォルダ.usd"))));
    const struct {
        QString path;
        int number;
    } cases[] = {
        {dir.file(QStringLiteral("ない図形.usd")), rt::ErrFileNotFound},
        {dir.file(QStringLiteral("ないフォルダ/図形.usd")), rt::ErrPathNotFound},
        {dir.file(QStringLiteral("フォルダ.usd")), rt::ErrPermissionDenied},
    };
    for (const auto& c : cases) {
        const Outcome outcome = FileProbe(c.path).Run();
        EXPECT_EQ(outcome.kind, Outcome::Kind::FileError) << c.path.toStdString();
        EXPECT_EQ(outcome.task, FileTask::Probe);
        EXPECT_EQ(outcome.errorNumber, c.number) << c.path.toStdString();
        EXPECT_EQ(outcome.text, c.path);
    }
}

TEST(FileProbe, TheNextRunGoesOnFromTheStepThatFailed)
{
    JapaneseTempDir dir;
    const QString path = dir.file(QStringLiteral("図形.usd"));
    WriteBytes(path, "@\r\n");
    int opens = 0;
    // The first close finds 1 and throws, leaving 0; the second close finds 0 and goes on to the
    // real step.
    int closeFailures = 1;
    const ProbeSteps real = DefaultProbeSteps();
    SetProbeSteps({[&](rt::SeqFile& file, const QString& p) {
                       ++opens;
                       real.open(file, p);
                   },
                   [&](rt::SeqFile& file) {
                       if (closeFailures-- > 0)
                           throw rt::RuntimeError(rt::ErrDiskNotReady);
                       real.close(file);
                   }});
    FileProbe probe(path);
    EXPECT_EQ(probe.Run().errorNumber, rt::ErrDiskNotReady);
    EXPECT_TRUE(probe.Run().done());
    // Still 1 after two runs: the second run took up at the close and did not open the file again.
    EXPECT_EQ(opens, 1);
    // The steps above hold references to this test's local variables, so they must not stay set
    // after it returns.
    SetProbeSteps({});
}

TEST(WithSeparator, JoinsOnceAndLeavesTheRootAlone)
{
    EXPECT_EQ(WithSeparator(QStringLiteral("/home/生徒/図形")), QStringLiteral("/home/生徒/図形/"));
    EXPECT_EQ(WithSeparator(QStringLiteral("/")), QStringLiteral("/"));
    EXPECT_EQ(WithSeparator(QStringLiteral("/media/usb/")), QStringLiteral("/media/usb/"));
    // An empty path becomes the root, not an empty text.
    EXPECT_EQ(WithSeparator(QString()), QStringLiteral("/"));
}

} // namespace
