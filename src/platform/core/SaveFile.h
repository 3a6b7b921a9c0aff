// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writing a whole file so that a failure never harms the file it replaces: what the desktop does
// for a run's WriteFile step, and for the record's CSV file.
#include "core/model/Outcome.h"

#include <QByteArray>
#include <QString>

namespace rt {

// Writes bytes to path; done, or FileError(Write, number, path, reason). A character device
// (/dev/null, /dev/full) is written itself, never replaced; a named pipe or a socket is refused.
// A plain target is replaced only
// when the whole file has been written; in a folder that takes no new file, a writable target
// is written in place, with room for all of it reserved first. A failed write leaves an
// existing file as it was.
Outcome SaveFileBytes(const QString& path, const QByteArray& bytes);

} // namespace rt
