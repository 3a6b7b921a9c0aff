// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/FileInfo.h"
#include "platform/core/FileErrors.h"
#include "core/runtime/RuntimeError.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>

#include <cerrno>
#include <sys/stat.h>

namespace rt {

namespace {

// Answers questions about files through stat and turns times into fixed-format text. FileDateTime
// and FileLen go through StatOrRaise, so a failed stat reaches their caller as a RuntimeError.
// SameFile calls stat itself, because there a failure just means false.
struct stat StatOrRaise(const QString& path)
{
    const QByteArray native = NativePath(path);
    struct stat st {};
    if (::stat(native.constData(), &st) != 0)
        throw PathError(errno, native);
    return st;
}

} // namespace

QString ProgramFolder()
{
    QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/data");
    while (folder.size() > 1 && folder.endsWith(u'/'))
        folder.chop(1);
    return folder;
}

bool SameFile(const QString& a, const QString& b)
{
    struct stat first {}, second {};
    // NativePath raises on a NUL, so such a path is answered here, before the conversion.
    if (a.contains(QChar(u'\0')) || b.contains(QChar(u'\0')))
        return false;
    // An inode number is unique only within its device, so both must match.
    return ::stat(NativePath(a).constData(), &first) == 0 && ::stat(NativePath(b).constData(), &second) == 0 &&
           first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

QDateTime FileDateTime(const QString& path)
{
    const struct stat st = StatOrRaise(path);
    // Whole milliseconds, the rest cut off: 5 s and 1,999,999 ns give 5001.
    const qint64 ms = static_cast<qint64>(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1'000'000;
    return QDateTime::fromMSecsSinceEpoch(ms).toLocalTime();
}

qint64 FileLen(const QString& path)
{
    // stat follows symbolic links, so a link gives its target's length.
    return static_cast<qint64>(StatOrRaise(path).st_size);
}

QString FormatDate(const QDateTime& when)
{
    // The C locale: ASCII digits and no calendar of the user's locale, whatever it is.
    return QLocale::c().toString(when.toLocalTime(), QStringLiteral("yy/MM/dd"));
}

QString FormatTime(const QDateTime& when)
{
    return QLocale::c().toString(when.toLocalTime(), QStringLiteral("HH:mm:ss"));
}

} // namespace rt
