// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The C library's errno values as the program's run-time error numbers and the reasons its own
// messages give (core/runtime/RuntimeError.h).
#include "core/runtime/RuntimeError.h"

namespace rt {

// Maps an errno value from the C library to the program's error number.
int ErrorNumberFromErrno(int err);
// The reason of a failure with that errno (a full disk and the file-size limit are both 61).
FileReason ReasonFromErrno(int err);
// The run-time error of a failure with that errno: its number and its reason.
RuntimeError ErrorFromErrno(int err);

} // namespace rt
