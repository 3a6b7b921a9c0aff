// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writing over an existing file in place, for a folder that takes no new file (a shared class
// folder where the pupil may change the files but not add any).
#include <QByteArray>
#include <QString>

namespace rt {

// Replaces the content of the existing regular file at path by bytes. The whole new size is
// reserved on the disk, and checked against the file-size limit, before the first byte changes,
// so a full disk or the limit refuses the write with the file as it was. Should a write fail
// all the same, the old bytes are put back. Raises rt::RuntimeError with the error number.
void WriteInPlace(const QString& path, const QByteArray& bytes);

} // namespace rt
