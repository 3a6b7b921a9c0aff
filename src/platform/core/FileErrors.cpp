// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/FileErrors.h"
#include "core/runtime/RuntimeError.h"
#include "platform/core/ErrnoNumbers.h"

#include <QFile>

#include <cerrno>
#include <sys/stat.h>

namespace rt {

QByteArray NativePath(const QString& path)
{
    if (path.contains(QChar(u'\0')))
        throw RuntimeError(ErrBadFileName);
    return QFile::encodeName(path);
}

namespace {

// The folder part of a path: "." for a bare name, "/" for a name in the root.
QByteArray ParentFolder(QByteArray path)
{
    while (path.size() > 1 && path.endsWith('/'))
        path.chop(1);
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    if (slash == 0)
        return QByteArrayLiteral("/");
    return path.left(slash);
}

} // namespace

int PathErrorNumber(int err, const QByteArray& nativePath)
{
    if (err != ENOENT)
        return ErrorNumberFromErrno(err);
    struct stat st {};
    const QByteArray folder = ParentFolder(nativePath);
    if (::stat(folder.constData(), &st) == 0 && S_ISDIR(st.st_mode))
        return ErrFileNotFound;
    return ErrPathNotFound;
}

RuntimeError PathError(int err, const QByteArray& nativePath)
{
    const int number = PathErrorNumber(err, nativePath);
    if (err == ENOENT)
        return RuntimeError(number, number == ErrFileNotFound ? FileReason::Missing : FileReason::NoFolder);
    return RuntimeError(number, ReasonFromErrno(err));
}

} // namespace rt
