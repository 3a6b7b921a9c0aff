// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/SaveFile.h"

#include "core/runtime/RuntimeError.h"
#include "platform/core/ErrnoNumbers.h"
#include "platform/core/FileErrors.h"
#include "platform/core/QtText.h"
#include "platform/core/WriteInPlace.h"

#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The classic number for a target that cannot be opened for writing, and the reason beside
// it; err is the errno of the failed open where it gave one.
rt::RuntimeError OpenError(const QString& path, int err)
{
    const QFileInfo target(path);
    const QFileInfo folder(target.absolutePath());
    if (!folder.exists() || !folder.isDir()) {
        const bool notAFolder = err == ENOTDIR || (folder.exists() && !folder.isDir());
        return rt::RuntimeError(rt::ErrPathNotFound, notAFolder ? rt::FileReason::NotAFolder : rt::FileReason::NoFolder);
    }
    if (target.isDir())
        return rt::RuntimeError(rt::ErrPermissionDenied, rt::FileReason::Folder);
    if ((target.exists() && !target.isWritable()) || !folder.isWritable())
        return rt::RuntimeError(rt::ErrPermissionDenied, err == EROFS ? rt::FileReason::ReadOnlyDisk : rt::FileReason::Denied);
    return rt::RuntimeError(rt::ErrDeviceIo, rt::ReasonFromErrno(err));
}

// The error of a failed write: from the system's errno where it gave one (a full disk and the
// file-size limit are both 61, with their own reasons).
rt::RuntimeError WriteError(const QSaveFile& file, int err)
{
    if (err != 0)
        return rt::ErrorFromErrno(err);
    if (file.error() == QFileDevice::ResourceError)
        return rt::RuntimeError(rt::ErrDiskFull, rt::FileReason::DiskFull);
    return rt::RuntimeError(rt::ErrDeviceIo);
}

// A folder that takes no new file, so no temporary file beside the target, while the existing
// target itself may be written.
bool OnlyTheFileIsWritable(const QString& path)
{
    const QFileInfo target(path);
    return target.isFile() && ::access(QFile::encodeName(path).constData(), W_OK) == 0 &&
           ::access(QFile::encodeName(target.absolutePath()).constData(), W_OK) != 0;
}

// Writes into a character device itself (/dev/null, /dev/full, a terminal): a file written
// beside it and renamed over it would put a plain file in the device's place.
void WriteToDevice(const QByteArray& native, const QByteArray& bytes)
{
    const int fd = ::open(native.constData(), O_WRONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        throw rt::ErrorFromErrno(errno);
    for (qint64 done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            const int err = n < 0 ? errno : ENOSPC;
            ::close(fd);
            throw rt::ErrorFromErrno(err);
        }
        done += n;
    }
    if (::close(fd) != 0 && errno != EINTR)
        throw rt::ErrorFromErrno(errno);
}

void Write(const QString& path, const QByteArray& bytes)
{
    if (QFileInfo(path).isDir())
        throw rt::RuntimeError(rt::ErrPermissionDenied, rt::FileReason::Folder);
    const QByteArray native = rt::NativePath(path);
    struct stat st {};
    if (::stat(native.constData(), &st) == 0 && !S_ISREG(st.st_mode)) {
        if (!S_ISCHR(st.st_mode)) // a named pipe, a socket, a disk itself
            throw rt::RuntimeError(rt::ErrPermissionDenied, rt::FileReason::NotPlainFile);
        WriteToDevice(native, bytes);
        return;
    }
    // Where the folder takes no new file but the existing file may be written (a shared folder
    // of a class), the file is written in place, never emptying it first.
    if (OnlyTheFileIsWritable(path)) {
        rt::WriteInPlace(path, bytes);
        return;
    }
    QSaveFile file(path);
    // Unbuffered, so that every failure of the disk shows at the write itself: a buffered
    // save file can lose the error of its last flush and still replace the target.
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw OpenError(path, errno);
    for (qint64 done = 0; done < bytes.size();) {
        errno = 0;
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0) {
            const rt::RuntimeError error = WriteError(file, errno);
            file.cancelWriting(); // the temporary file goes with the object
            throw error;
        }
        done += n;
    }
    errno = 0;
    if (!file.commit()) {
        const int err = errno;
        // commit() has removed the temporary file; the target is as it was.
        if (file.error() == QFileDevice::RenameError)
            throw OpenError(path, err);
        throw WriteError(file, err);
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
        return Outcome::FileError(FileTask::Write, e.number(), ToUtf16(path), e.reason());
    }
}

} // namespace rt
