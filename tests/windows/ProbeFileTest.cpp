// SPDX-License-Identifier: GPL-3.0-or-later
// The file probe (core/actions/FileRuns.h) as the desktop's driver takes it on real paths: its
// failures told with their boxes, the disk prompt trying the failed step again.
#include "support/FileFixtures.h"

#include "core/actions/FigureRuns.h"
#include "core/actions/FileRuns.h"
#include "core/runtime/ByteSource.h"
#include "core/runtime/RuntimeError.h"
#include "platform/core/QtText.h"
#include "platform/ui/MsgBox.h"
#include "support/ScriptedMsgBox.h"
#include "windows/RunDriver.h"

#include <QDir>
#include <QFileInfo>
#include <optional>
#include <gtest/gtest.h>

namespace {

// The probe's run taken by the desktop's driver: 1, 0 or -1, and the error number met.
int16_t ProbeFile(const QString& path, int* errorNumber = nullptr)
{
    // The second argument is a ProbeResult and not an int pointer, so the call below goes to the
    // core's overload and not back into this helper. The result is read only after Drive has
    // returned.
    ProbeResult result;
    Drive(ProbeFile(ToUtf16(path), result));
    // Callers that want only the code pass nothing. Some tests start their variable at -5, so that
    // a 0 found there afterwards must have been written here.
    if (errorNumber)
        *errorNumber = result.errorNumber;
    return result.code;
}

// "ファイル" + path + "がありません", style 0, the program's title.
void ShowNoFile(const QString& path)
{
    // The outcome is made by hand with the number for a missing file, so no file is looked for and
    // any path will do, even an empty one.
    Drive(TellOutcome(Outcome::FileError(FileTask::Find, rt::ErrFileNotFound, ToUtf16(path))));
}

// Puts the real file steps back whatever a test installed.
class ProbeStepsGuard {
public:
    // The installed steps hold a pointer to a test's local FailingSteps. Without this reset a
    // later probe would call through that pointer after the test has ended.
    ~ProbeStepsGuard() { SetFileSteps({}); }
};

// Steps whose open (or close) raises the given errors in turn before it does the real thing.
struct FailingSteps {
    // Each list is used up from the front, one number per attempt, and an empty list lets the real
    // step run. With {71, 76} the first open raises 71, the second 76 and a third would really
    // open the file.
    QList<int> openErrors;
    QList<int> closeErrors;
    // Both counters go up before an error is raised, so they count attempts and not successes.
    int opens = 0;
    int closes = 0;

    // The lambdas keep this object's address, so it has to stay alive and in place for as long as
    // the steps are installed.
    void Install()
    {
        // The default steps are taken, not those installed at the moment, so one set of failing
        // steps never wraps another. The copy travels inside both lambdas.
        const FileSteps real = DefaultFileSteps();
        SetFileSteps({[this, real](const QString& path) {
                          ++opens;
                          if (!openErrors.isEmpty())
                              throw rt::RuntimeError(openErrors.takeFirst());
                          return real.open(path);
                      },
                      [this, real](std::unique_ptr<rt::ByteSource>& file) {
                          // The file comes by reference, and raising here leaves it with the
                          // caller still open. That is what gives a second close something to work
                          // on.
                          ++closes;
                          if (!closeErrors.isEmpty())
                              throw rt::RuntimeError(closeErrors.takeFirst());
                          real.close(file);
                      }});
    }
};

TEST(ProbeFile, ExistingFileGivesOneAndStaysAsItWas)
{
    JapaneseTempDir dir;
    const QString path = dir.file(QStringLiteral("三角形.usd"));
    WriteBytes(path, "@A-B\r\n");
    // Taken before the probe and compared afterwards: together with the bytes it shows that
    // probing neither wrote to the file nor replaced it.
    const QDateTime before = QFileInfo(path).lastModified();
    int error = -5;
    EXPECT_EQ(ProbeFile(path, &error), 1);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(ReadBytes(path), QByteArray("@A-B\r\n"));
    EXPECT_EQ(QFileInfo(path).lastModified(), before);
    // Closed again: the file can be removed and created anew at once.
    EXPECT_TRUE(QFile::remove(path));
}

TEST(ProbeFile, MissingFileGivesZeroAndShowsNothing)
{
    JapaneseTempDir dir;
    int error = 0;
    // A missing file in a folder that exists is an answer, 0, and not a failure, -1. The error
    // number is handed back all the same.
    EXPECT_EQ(ProbeFile(dir.file(QStringLiteral("ない図形.usd")), &error), 0);
    EXPECT_EQ(error, rt::ErrFileNotFound);
}

TEST(ProbeFile, MissingFolderIsToldAsPathNotFound)
{
    JapaneseTempDir dir;
    const QString path = dir.file(QStringLiteral("ないフォルダ/図形.usd"));
    ScriptedMsgBox boxes;
    boxes.Answer(rt::IdOk);
    int error = 0;
    // Only the last part of the path was missing in the test above; here its folder is missing
    // too, which turns the result from 0 into -1 and brings a box.
    EXPECT_EQ(ProbeFile(path, &error), -1);
    EXPECT_EQ(error, rt::ErrPathNotFound);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown()[0].text, path + QStringLiteral("　パスが見つかりません"));
    EXPECT_EQ(boxes.shown()[0].style, 48);
    EXPECT_EQ(boxes.shown()[0].title, QStringLiteral("確認"));
}

// Each row sets exactly one of the two texts and leaves the other null, and the test picks its
// expectation by that.
struct ToldError {
    int number;
    const char16_t* suffix; // after the path; null for the general text
    const char16_t* text;   // the whole text when it names no path
};

class ProbeFileTells : public ::testing::TestWithParam<ToldError> {};

TEST_P(ProbeFileTells, TheErrorWithItsTextAndGivesMinusOne)
{
    const ToldError& c = GetParam();
    ProbeStepsGuard guard;
    FailingSteps steps;
    // The open step raises the row's number before it touches the disk, so the path below need not
    // exist on the machine that runs the test.
    steps.openErrors = {c.number};
    steps.Install();
    const QString path = QStringLiteral("/図形/x.usd");
    ScriptedMsgBox boxes;
    boxes.Answer(rt::IdOk);
    int error = 0;
    EXPECT_EQ(ProbeFile(path, &error), -1);
    EXPECT_EQ(error, c.number);
    ASSERT_EQ(boxes.shown().size(), 1);
    // For 68 the box reads the path followed at once by the suffix; for 70 the suffix is null and
    // the text stands alone, with the number in it and no path.
    const QString expected = c.suffix ? path + QString::fromUtf16(c.suffix) : QString::fromUtf16(c.text);
    EXPECT_EQ(boxes.shown()[0].text, expected);
    EXPECT_EQ(boxes.shown()[0].style, 0);
    EXPECT_EQ(boxes.shown()[0].title, rt::ProgramTitle());
    // One open only: these errors are told and end the run, whereas the disk prompt leads to
    // another attempt.
    EXPECT_EQ(steps.opens, 1);
}

INSTANTIATE_TEST_SUITE_P(Table, ProbeFileTells,
    ::testing::Values(ToldError{68, u"　ドライブ名が不正です", nullptr},
                      ToldError{64, u"　ファイル名が無効です。", nullptr},
                      ToldError{70, nullptr, u"CODE: 70　エラーが発生しました"},
                      ToldError{57, nullptr, u"CODE: 57　エラーが発生しました"},
                      ToldError{62, nullptr, u"CODE: 62　エラーが発生しました"}));

TEST(ProbeFile, DiskPromptCancelledAfterThreeRetriesGivesMinusOne)
{
    JapaneseTempDir dir;
    const QString path = dir.file(QStringLiteral("図形.usd"));
    WriteBytes(path, "@\r\n");
    ProbeStepsGuard guard;
    FailingSteps steps;
    // One error for each expected open. Opens one to three fail and are answered with OK, the
    // fourth fails and is answered with Cancel, which ends the run with -1. A fifth open would
    // find the list empty and succeed.
    steps.openErrors = {71, 71, 71, 71};
    steps.Install();
    ScriptedMsgBox boxes;
    boxes.Answer(rt::IdOk).Answer(rt::IdOk).Answer(rt::IdOk).Answer(rt::IdCancel);
    int error = 0;
    EXPECT_EQ(ProbeFile(path, &error), -1);
    EXPECT_EQ(error, rt::ErrDiskNotReady);
    EXPECT_EQ(steps.opens, 4);
    // No open succeeded, so there was nothing to close.
    EXPECT_EQ(steps.closes, 0);
    ASSERT_EQ(boxes.shown().size(), 4);
    for (const rt::MsgBoxRequest& box : boxes.shown()) {
        EXPECT_EQ(box.text, QStringLiteral("ディスクを入れてから［ＯＫ］ボタンを押してください"));
        EXPECT_EQ(box.style, 49);
        EXPECT_EQ(box.title, QStringLiteral("指示"));
    }
}

TEST(ProbeFile, DiskPromptAnsweredAfterInsertingGivesTheNewAttempt)
{
    JapaneseTempDir dir;
    const QString present = dir.file(QStringLiteral("ある.usd"));
    WriteBytes(present, "@\r\n");
    // Both cases meet the same single error first; what differs is only what the real open finds
    // on the second attempt.
    const struct {
        QString path;
        int result;
        int error;
    } cases[] = {{present, 1, 0}, {dir.file(QStringLiteral("ない.usd")), 0, rt::ErrFileNotFound}};
    for (const auto& c : cases) {
        // Guard, steps and boxes are made anew for each case, so the counts and the error list
        // start afresh.
        ProbeStepsGuard guard;
        FailingSteps steps;
        steps.openErrors = {71};
        steps.Install();
        ScriptedMsgBox boxes;
        boxes.Answer(rt::IdOk);
        int error = -5;
        EXPECT_EQ(ProbeFile(c.path, &error), c.result);
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(boxes.shown().size(), 1);
        EXPECT_EQ(steps.opens, 2);
    }
}

TEST(ProbeFile, DiskPromptAfterAFailedCloseRetriesTheCloseOnly)
{
    JapaneseTempDir dir;
    const QString path = dir.file(QStringLiteral("図形.usd"));
    WriteBytes(path, "@\r\n");
    ProbeStepsGuard guard;
    FailingSteps steps;
    // The open succeeds at once. Closes one and two raise 71 and each brings a prompt, and the
    // third really closes: one open, three closes, two boxes. Going back to the open would show as
    // a second one.
    steps.closeErrors = {71, 71};
    steps.Install();
    ScriptedMsgBox boxes;
    boxes.Answer(rt::IdOk).Answer(rt::IdOk);
    EXPECT_EQ(ProbeFile(path), 1);
    EXPECT_EQ(steps.opens, 1);
    EXPECT_EQ(steps.closes, 3);
    EXPECT_EQ(boxes.shown().size(), 2);
}

TEST(ProbeFile, DiskPromptFollowedByAnotherErrorTellsThatOne)
{
    ProbeStepsGuard guard;
    FailingSteps steps;
    // The first open brings the disk prompt, and the second attempt fails in a different way. Both
    // attempts raise, so the path is never really opened.
    steps.openErrors = {71, 76};
    steps.Install();
    const QString path = QStringLiteral("/媒体/図形.usd");
    ScriptedMsgBox boxes;
    // The first answer is for the prompt, the second for the box that tells the path error.
    boxes.Answer(rt::IdOk).Answer(rt::IdOk);
    int error = 0;
    EXPECT_EQ(ProbeFile(path, &error), -1);
    EXPECT_EQ(error, rt::ErrPathNotFound);
    ASSERT_EQ(boxes.shown().size(), 2);
    EXPECT_EQ(boxes.shown()[1].text, path + QStringLiteral("　パスが見つかりません"));
}

TEST(ShowNoFile, NamesThePathWithoutBlanksOrFullStop)
{
    ScriptedMsgBox boxes;
    boxes.Answer(rt::IdOk).Answer(rt::IdOk);
    ShowNoFile(QStringLiteral("/tmp/x.usd"));
    // With an empty path the words before and after it simply join, as the last expectation shows.
    ShowNoFile(QString());
    ASSERT_EQ(boxes.shown().size(), 2);
    EXPECT_EQ(boxes.shown()[0].text, QStringLiteral("ファイル/tmp/x.usdがありません"));
    EXPECT_EQ(boxes.shown()[0].style, 0);
    EXPECT_EQ(boxes.shown()[0].title, rt::ProgramTitle());
    EXPECT_EQ(boxes.shown()[1].text, QStringLiteral("ファイルがありません"));
}

// The probe on real paths, with the desktop's own file steps.
TEST(FileProbe, ExistingFileIsDoneAndStaysAsItWas)
{
    JapaneseTempDir dir;
    const QString path = dir.file(QStringLiteral("三角形.usd"));
    WriteBytes(path, "@A-B\r\n");
    const QDateTime before = QFileInfo(path).lastModified();
    EXPECT_EQ(ProbeFile(path), 1);
    EXPECT_EQ(ReadBytes(path), QByteArray("@A-B\r\n"));
    EXPECT_EQ(QFileInfo(path).lastModified(), before);
    EXPECT_TRUE(QFile::remove(path)); // closed again
}

// Each failure comes back with its number; the box it tells is the probe's, naming the path.
TEST(FileProbe, FailuresComeBackWithTheirNumbersAndThePath)
{
    JapaneseTempDir dir;
    // A folder bearing a drawing's name: the path exists but cannot be opened as a file, which has
    // to come back as permission denied.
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
        ScriptedMsgBox boxes;
        // The number of boxes differs from case to case, so OK is given to whatever comes and the
        // count is checked below.
        boxes.AcceptOkBoxes();
        int error = 0;
        // The code is 0 for the missing file and -1 for a told failure; what matters here is that
        // none of them passes for an existing file.
        EXPECT_NE(ProbeFile(c.path, &error), 1) << c.path.toStdString();
        EXPECT_EQ(error, c.number) << c.path.toStdString();
        // The expected box is made from the same task, number and path. An empty optional means
        // that the failure is silent, and then no box may have been shown.
        const std::optional<MessageBox> told = BoxOf(Outcome::FileError(FileTask::Probe, c.number, ToUtf16(c.path)));
        ASSERT_EQ(boxes.shown().size(), told ? 1 : 0) << c.path.toStdString();
        if (told) {
            EXPECT_EQ(boxes.shown()[0].text, ToQString(told->text));
        }
    }
}

TEST(FileProbe, TheNextRunGoesOnFromTheStepThatFailed)
{
    JapaneseTempDir dir;
    const QString path = dir.file(QStringLiteral("図形.usd"));
    WriteBytes(path, "@\r\n");
    ProbeStepsGuard guard;
    FailingSteps steps;
    // One failed close, then the list is empty and the real close runs. The result is still 1,
    // since the open had already found the file.
    steps.closeErrors = {rt::ErrDiskNotReady};
    steps.Install();
    ScriptedMsgBox boxes;
    boxes.Answer(rt::IdOk);
    int error = 0;
    EXPECT_EQ(ProbeFile(path, &error), 1);
    EXPECT_EQ(boxes.shown().size(), 1) << "the disk prompt for the failed close";
    EXPECT_EQ(steps.opens, 1);
}

} // namespace
