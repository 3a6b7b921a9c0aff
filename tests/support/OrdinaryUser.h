// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tests that only mean something for a user without the super-user's right to write anywhere.
// CI runs as root, so such a test drops to an ordinary user ("nobody", else uid and gid 65534)
// itself, in one of two ways:
//
// - RunAsOrdinaryUser / ExpectPassesAsOrdinaryUser: a part of a test runs in a forked child that
//   first hands the given paths over to that user and then becomes it. gtest assertions work in
//   the body as anywhere. The child has none of the parent's threads, so the body must not paint
//   or show windows (the toolkit's painting waits for worker threads); files and the model are fine.
//
// - RanAsOrdinaryUser: the whole test runs again in a new process of that user (a copy of the
//   test program and of the data folder beside it, with a home folder of its own), for tests that
//   drive windows:
//
//     TEST(Folders, ReadOnlyFolderTakesNoNewFile)
//     {
//         if (RanAsOrdinaryUser())
//             return; // the run of the ordinary user has been checked
//         ... the test itself ...
//     }
#include <QStringList>
#include <functional>
#include <string>

struct ChildOutcome {
    bool exited = false; // ended through exit (otherwise killed by a signal, or not started)
    int status = 0;      // the exit status, or the signal that ended the child
    // "exit status 1", "killed by signal 25 (File size limit exceeded)", ...
    std::string Describe() const;
};

// The user the tests run as when they drop the super-user's rights.
struct OrdinaryAccount {
    unsigned uid = 65534;
    unsigned gid = 65534;
};
OrdinaryAccount OrdinaryUser();

// Runs body in a child as an ordinary user; the paths named are given to that user first
// (owner changed; not recursively). The child's exit status is 0 when the body passed, 1 when
// an assertion in it failed, or what the body passed to ExitChild. Without root the child keeps
// the present user.
ChildOutcome RunAsOrdinaryUser(const std::function<void()>& body, const QStringList& handOver = {});

// RunAsOrdinaryUser, and a failure of the running test unless the child ended with status 0.
void ExpectPassesAsOrdinaryUser(const std::function<void()>& body, const QStringList& handOver = {});

// Ends the child at once with status (only inside a body).
[[noreturn]] void ExitChild(int status);

// When this process belongs to the super-user: runs the current test again as an ordinary user
// in a new process, fails the test unless that run passes, and returns true. Returns false when
// the process belongs to an ordinary user already, which then carries on with the test.
bool RanAsOrdinaryUser();
