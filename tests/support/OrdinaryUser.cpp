#include "support/OrdinaryUser.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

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
    for (const QString& path : handOver) {
        if (::chown(QFile::encodeName(path).constData(), kOrdinaryUserId, kOrdinaryUserId) != 0) {
            std::fprintf(stderr, "cannot give %s to the ordinary user: %s\n", qPrintable(path), std::strerror(errno));
            return false;
        }
    }
    if (::setgroups(0, nullptr) != 0 || ::setgid(kOrdinaryUserId) != 0 || ::setuid(kOrdinaryUserId) != 0) {
        std::fprintf(stderr, "cannot become the ordinary user: %s\n", std::strerror(errno));
        return false;
    }
    return ::geteuid() == kOrdinaryUserId && ::getegid() == kOrdinaryUserId;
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
