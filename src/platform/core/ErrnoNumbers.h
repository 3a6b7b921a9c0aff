// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The C library's errno values as the program's run-time error numbers (core/runtime/RuntimeError.h).

namespace rt {

// Maps an errno value from the C library to the program's error number.
int ErrorNumberFromErrno(int err);

} // namespace rt
