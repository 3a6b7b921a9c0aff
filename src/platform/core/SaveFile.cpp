// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/SaveFile.h"

#include "core/runtime/RuntimeError.h"
#include "platform/core/ErrnoNumbers.h"
#include "platform/core/QtText.h"
#include "platform/core/WriteInPlace.h"

#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <unistd.h>

namespace {

// The classic number for a target that cannot be opened for writing.
int OpenErrorNumber(const QString& path)
{
    const QFileInfo target(path);
    const QFileInfo folder(target.absolutePath());
    if (!folder.exists() || !folder.isDir())
        return rt::ErrPathNotFound;
    if (target.isDir() || (target.exists() && !target.isWritable()) || !folder.isWritable())
        return rt::ErrPermissionDenied;
    return rt::ErrDeviceIo;
}

// The number of a failed write: from the system's errno where it gave one (a full disk and the
// file-size limit are both 61).
int WriteErrorNumber(const QSaveFile& file, int err)
{
    if (err != 0)
        return rt::ErrorNumberFromErrno(err);
    return file.error() == QFileDevice::ResourceError ? rt::ErrDiskFull : rt::ErrDeviceIo;
}

// A folder that takes no new file, so no temporary file beside the target, while the existing
// target itself may be written.
bool OnlyTheFileIsWritable(const QString& path)
{
    const QFileInfo target(path);
    return target.isFile() && ::access(QFile::encodeName(path).constData(), W_OK) == 0 &&
           ::access(QFile::encodeName(target.absolutePath()).constData(), W_OK) != 0;
}

void Write(const QString& path, const QByteArray& bytes)
{
    if (QFileInfo(path).isDir())
        throw rt::RuntimeError(rt::ErrPermissionDenied);
    // Where the folder takes no new file but the existing file may be written (a shared folder
    // of a class), the file is written in place, never emptying it first.
    if (OnlyTheFileIsWritable(path)) {
        rt::WriteInPlace(path, bytes);
        return;
    }
    QSaveFile file(path);
    // Unbuffered, so that every failure of the disk shows at the write itself: a buffered
    // save file can lose the error of its last flush and still replace the target.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw rt::RuntimeError(OpenErrorNumber(path));
    for (qint64 done = 0; done < bytes.size();) {
        errno = 0;
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0) {
            const int number = WriteErrorNumber(file, errno);
            file.cancelWriting(); // the temporary file goes with the object
            throw rt::RuntimeError(number);
        }
        done += n;
    }
    errno = 0;
    if (!file.commit()) {
        const int err = errno;
        // commit() has removed the temporary file; the target is as it was.
        if (file.error() == QFileDevice::RenameError)
            throw rt::RuntimeError(OpenErrorNumber(path));
        throw rt::RuntimeError(WriteErrorNumber(file, err));
    }
}

} // namespace

namespace rt {

Outcome SaveFileBytes(const QString& path, const QByteArray& bytes)
{
    try {
        Write(path, bytes);
        return Outcome::Done();
    } catch (const rt::RuntimeError& e) {
        return Outcome::FileError(FileTask::Write, e.number(), ToUtf16(path));
    }
}

} // namespace rt
