// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Facts about files and the program's own folder.
#include <QDateTime>
#include <QString>

namespace rt {

// The folder that holds the program's files (catalogue, help texts): data/ beside the
// executable. No trailing separator except at the root.
QString ProgramFolder();

// Last change of a file; raises 53/76/... when it cannot be read.
QDateTime FileDateTime(const QString& path);
// Length in bytes; raises 53/76/... when it cannot be read.
qint64 FileLen(const QString& path);
// Whether both paths name one existing file, by whatever way (a link, another spelling).
bool SameFile(const QString& a, const QString& b);
// "yy/mm/dd" and "hh:mm:ss".
QString FormatDate(const QDateTime& when);
QString FormatTime(const QDateTime& when);

} // namespace rt
