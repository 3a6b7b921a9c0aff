// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Turning the system's answer about a path into the program's error number and reason.
#include "core/runtime/RuntimeError.h"

#include <QByteArray>
#include <QString>

namespace rt {

// The path in the file system's encoding; ErrBadFileName when it cannot be one (a NUL inside).
// A byte that was not UTF-8 (PathFromNative) is its byte again.
QByteArray NativePath(const QString& path);
// A name from the system (a command-line argument) as text: UTF-8, where every byte that is not
// UTF-8 (a name in CP932 copied from Windows) is kept as a lone low surrogate U+DC80..U+DCFF, so
// that NativePath gives the same bytes back.
QString PathFromNative(const QByteArray& bytes);
// Whether the path holds such a byte: the toolkit's own file classes would change it.
bool HoldsRawBytes(const QString& path);
// The same bytes, without NativePath's refusal of a NUL (for argument vectors).
QByteArray RawBytesOf(const QString& text);

// The error number for a failure of open or stat on the path with the given errno. A missing
// file is 53 only when its folder exists; otherwise the folder is missing (76).
int PathErrorNumber(int err, const QByteArray& nativePath);
// The same, as the run-time error to raise, with its reason (Missing, NoFolder, ...).
RuntimeError PathError(int err, const QByteArray& nativePath);

} // namespace rt
