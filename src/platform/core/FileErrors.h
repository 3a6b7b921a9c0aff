// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Turning the system's answer about a path into the program's error number and reason.
#include "core/runtime/RuntimeError.h"

#include <QByteArray>
#include <QString>

namespace rt {

// The path in the file system's encoding; ErrBadFileName when it cannot be one (a NUL inside).
QByteArray NativePath(const QString& path);

// The error number for a failure of open or stat on the path with the given errno. A missing
// file is 53 only when its folder exists; otherwise the folder is missing (76).
int PathErrorNumber(int err, const QByteArray& nativePath);
// The same, as the run-time error to raise, with its reason (Missing, NoFolder, ...).
RuntimeError PathError(int err, const QByteArray& nativePath);

} // namespace rt
