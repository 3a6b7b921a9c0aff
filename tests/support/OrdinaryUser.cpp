// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/OrdinaryUser.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <grp.h>
#include <pwd.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

extern char** environ;

OrdinaryAccount OrdinaryUser()
{
    OrdinaryAccount account;
    if (const passwd* entry = ::getpwnam("nobody")) {
        account.uid = entry->pw_uid;
        account.gid = entry->pw_gid;
    }
    return account;
}

namespace {

int FailedParts()
{
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    if (!test)
        return 0;
    const ::testing::TestResult* result = test->result();
    int failed = 0;
    for (int i = 0; i < result->total_part_count(); ++i)
        failed += result->GetTestPartResult(i).failed();
    return failed;
}

// In the child: becomes the ordinary user; false (with the reason printed) when that fails.
bool BecomeOrdinaryUser(const QStringList& handOver)
{
    if (::geteuid() != 0)
        return true;
    const OrdinaryAccount user = OrdinaryUser();
    for (const QString& path : handOver) {
        if (::chown(QFile::encodeName(path).constData(), user.uid, user.gid) != 0) {
            std::fprintf(stderr, "cannot give %s to the ordinary user: %s\n", qPrintable(path), std::strerror(errno));
            return false;
        }
    }
    if (::setgroups(0, nullptr) != 0 || ::setgid(user.gid) != 0 || ::setuid(user.uid) != 0) {
        std::fprintf(stderr, "cannot become the ordinary user: %s\n", std::strerror(errno));
        return false;
    }
    return ::geteuid() == user.uid && ::getegid() == user.gid;
}

} // namespace

std::string ChildOutcome::Describe() const
{
    if (exited)
        return "exit status " + std::to_string(status);
    if (status == 0)
        return "no child process";
    return "killed by signal " + std::to_string(status) + " (" + strsignal(status) + ")";
}

void ExitChild(int status)
{
    std::fflush(stdout);
    std::fflush(stderr);
    ::_exit(status);
}

ChildOutcome RunAsOrdinaryUser(const std::function<void()>& body, const QStringList& handOver)
{
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t child = ::fork();
    if (child < 0)
        return {};
    if (child == 0) {
        // The child never returns into the test program: it would run the rest of the tests.
        if (!BecomeOrdinaryUser(handOver))
            ExitChild(3);
        const int failedBefore = FailedParts();
        try {
            body();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "the body raised: %s\n", e.what());
            ExitChild(2);
        } catch (...) {
            std::fprintf(stderr, "the body raised an exception\n");
            ExitChild(2);
        }
        ExitChild(FailedParts() > failedBefore ? 1 : 0);
    }
    // A body that hangs must not hang the test program: it is ended after a generous while.
    constexpr int kPollsBeforeGivingUp = 60 * 100;
    int status = 0;
    for (int polls = 0;; ++polls) {
        const pid_t done = ::waitpid(child, &status, WNOHANG);
        if (done == child)
            break;
        if (done < 0 && errno != EINTR)
            return {};
        if (polls == kPollsBeforeGivingUp) {
            ::kill(child, SIGKILL);
            ADD_FAILURE() << "the part run as an ordinary user did not finish within a minute";
        }
        ::usleep(10000);
    }
    if (WIFEXITED(status))
        return {true, WEXITSTATUS(status)};
    return {false, WIFSIGNALED(status) ? WTERMSIG(status) : 0};
}

void ExpectPassesAsOrdinaryUser(const std::function<void()>& body, const QStringList& handOver)
{
    const ChildOutcome outcome = RunAsOrdinaryUser(body, handOver);
    EXPECT_TRUE(outcome.exited && outcome.status == 0)
        << "the part run as an ordinary user ended with " << outcome.Describe();
}

namespace {

// Set for the run of the ordinary user: the file that run makes to show that it ran the test.
constexpr char kRanMarker[] = "FIGURAN_RAN_AS_ORDINARY_USER";

constexpr QFileDevice::Permissions kEveryoneReadsAndEnters =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
    QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;

// A copy of the folder that everyone can read, so that the build folder's own permissions (it
// may lie in the super-user's home) do not matter.
bool CopyTree(const QString& from, const QString& to)
{
    if (!QDir().mkpath(to) || !QFile::setPermissions(to, kEveryoneReadsAndEnters))
        return false;
    QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(source);
        if (it.fileInfo().isDir()) {
            if (!QDir().mkpath(target) || !QFile::setPermissions(target, kEveryoneReadsAndEnters))
                return false;
        } else if (!QFile::copy(source, target) ||
                   !QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::ReadGroup |
                                                      QFileDevice::ReadOther)) {
            return false;
        }
    }
    return true;
}

// Copies the shared libraries beside the test program (the output module, which the program
// also loads by its folder) into folder.
bool CopyLibraries(const QString& folder)
{
    const QDir programs(QCoreApplication::applicationDirPath());
    for (const QFileInfo& library : programs.entryInfoList({QStringLiteral("*.so"), QStringLiteral("*.so.*")}, QDir::Files)) {
        const QString target = folder + QLatin1Char('/') + library.fileName();
        if (!QFile::copy(library.filePath(), target) || !QFile::setPermissions(target, kEveryoneReadsAndEnters))
            return false;
    }
    return true;
}

QString DataFolder()
{
    const QString data = qEnvironmentVariable("FIGURAN_DATA");
    return data.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/data") : data;
}

std::vector<std::string> ChildEnvironment(const QString& home, const QString& data)
{
    static const char* const kDropped[] = {"HOME=", "XDG_RUNTIME_DIR=", "XDG_CONFIG_HOME=", "XDG_DATA_HOME=",
                                           "XDG_CACHE_HOME=", "FIGURAN_DATA="};
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        bool dropped = false;
        for (const char* prefix : kDropped)
            dropped = dropped || text.rfind(prefix, 0) == 0;
        if (!dropped)
            environment.push_back(text);
    }
    environment.push_back("HOME=" + home.toStdString());
    environment.push_back("FIGURAN_DATA=" + data.toStdString());
    environment.push_back(std::string(kRanMarker) + "=" + (home + QStringLiteral("/ran")).toStdString());
    return environment;
}

std::vector<char*> Pointers(std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

} // namespace

bool RanAsOrdinaryUser()
{
    if (::geteuid() != 0) {
        if (qEnvironmentVariableIsSet(kRanMarker)) {
            QFile marker(qEnvironmentVariable(kRanMarker));
            EXPECT_TRUE(marker.open(QIODevice::WriteOnly));
        }
        return false;
    }

    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const OrdinaryAccount nobody = OrdinaryUser();
    QTemporaryDir stage;
    const QString bin = stage.path() + QStringLiteral("/bin");
    const QString home = stage.path() + QStringLiteral("/home");
    const QString program = bin + QLatin1Char('/') + QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    const QString data = bin + QStringLiteral("/data");
    const bool staged = stage.isValid() && QFile::setPermissions(stage.path(), kEveryoneReadsAndEnters) &&
                        CopyTree(DataFolder(), data) &&
                        QFile::copy(QCoreApplication::applicationFilePath(), program) && CopyLibraries(bin) &&
                        QFile::setPermissions(program, kEveryoneReadsAndEnters) && QDir().mkpath(home) &&
                        ::chown(QFile::encodeName(home).constData(), nobody.uid, nobody.gid) == 0;
    if (!staged) {
        ADD_FAILURE() << "could not prepare the run as an ordinary user in " << stage.path().toStdString();
        return true;
    }

    // Everything the child needs is made before the fork: between fork and exec only system calls.
    std::vector<std::string> arguments = {program.toStdString(), std::string("--gtest_filter=") +
                                                                     test->test_suite_name() + "." + test->name()};
    std::vector<std::string> environment = ChildEnvironment(home, data);
    std::vector<char*> argv = Pointers(arguments);
    std::vector<char*> envp = Pointers(environment);
    const QByteArray folder = QFile::encodeName(bin);

    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        if (::chdir(folder.constData()) != 0 || ::setgroups(0, nullptr) != 0 || ::setgid(nobody.gid) != 0 ||
            ::setuid(nobody.uid) != 0)
            ::_exit(126);
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    if (child < 0) {
        ADD_FAILURE() << "could not start the run as an ordinary user";
        return true;
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the run as the ordinary user " << nobody.uid << " failed (status " << status << ")";
    EXPECT_TRUE(QFileInfo::exists(home + QStringLiteral("/ran"))) << "the ordinary user's run ran no test";
    return true;
}
