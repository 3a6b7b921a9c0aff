// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the program sets up in its own process before anything else runs.

namespace rt {

// A write beyond the file-size limit (ulimit -f) then fails with its error, which SAVE reports
// as a write error, instead of ending the program with SIGXFSZ and losing the figure.
void PrepareProcess();

} // namespace rt
