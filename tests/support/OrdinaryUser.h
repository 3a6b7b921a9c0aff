#pragma once
// Runs a piece of a test as an ordinary user. Permissions do not bind the super-user, and CI runs
// the tests as root: so the body runs in a forked child process which, when the tests run as
// root, first hands the given paths over to an unprivileged user (uid and gid 65534) and then
// becomes that user. Without root the child keeps the present user. gtest assertions work in
// the body as anywhere: the child prints its failures and reports them to the parent test.
// The child has none of the parent's threads, so the body must not paint or show windows (the
// toolkit's painting waits for worker threads); files and the model are fine.
#include <QStringList>
#include <functional>
#include <string>

struct ChildOutcome {
    bool exited = false; // ended through exit (otherwise killed by a signal, or not started)
    int status = 0;      // the exit status, or the signal that ended the child
    // "exit status 1", "killed by signal 25 (File size limit exceeded)", ...
    std::string Describe() const;
};

// The user the body runs as when the tests run as root.
constexpr unsigned kOrdinaryUserId = 65534;

// Runs body in a child as an ordinary user; the paths named are given to that user first
// (owner changed; not recursively). The child's exit status is 0 when the body passed, 1 when
// an assertion in it failed, or what the body passed to ExitChild.
ChildOutcome RunAsOrdinaryUser(const std::function<void()>& body, const QStringList& handOver = {});

// RunAsOrdinaryUser, and a failure of the running test unless the child ended with status 0.
void ExpectPassesAsOrdinaryUser(const std::function<void()>& body, const QStringList& handOver = {});

// Ends the child at once with status (only inside a body).
[[noreturn]] void ExitChild(int status);
