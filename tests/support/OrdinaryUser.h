// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Checks that only mean something for a user without the super-user's right to write anywhere:
// CI runs as root, so a test of read-only folders or files runs itself again as an ordinary user.
//
//     TEST(Folders, ReadOnlyFolderTakesNoNewFile)
//     {
//         if (RanAsOrdinaryUser())
//             return; // the run of the ordinary user has been checked
//         ... the test itself ...
//     }

// When this process belongs to the super-user: runs the current test again in a new process of
// the user "nobody" (a copy of this test program and of the data folder beside it, with a home
// folder of its own), fails the test unless that run passes, and returns true. Returns false
// when the process belongs to an ordinary user already, which then carries on with the test.
bool RanAsOrdinaryUser();
