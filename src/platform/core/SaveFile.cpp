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

// The folder part of a native path: "." for a bare name, "/" for a name in the root.
QByteArray FolderOf(const QByteArray& native)
{
    const qsizetype slash = native.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : native.left(slash);
}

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
bool OnlyTheFileIsWritable(const QByteArray& native, const struct stat& target, bool exists)
{
    return exists && S_ISREG(target.st_mode) && ::access(native.constData(), W_OK) == 0 &&
           ::access(FolderOf(native).constData(), W_OK) != 0;
}

// The whole file written beside the target and renamed over it, by the name's own bytes: for a
// name that is not UTF-8, which the toolkit's save file would change.
void WriteByBytes(const QByteArray& native, const QByteArray& bytes, const struct stat& target, bool exists)
{
    QByteArray temporary = FolderOf(native) + "/.figuran-XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        const int err = errno;
        if (err == ENOENT)
            throw rt::RuntimeError(rt::ErrPathNotFound, rt::FileReason::NoFolder);
        if (err == ENOTDIR)
            throw rt::RuntimeError(rt::ErrPathNotFound, rt::FileReason::NotAFolder);
        if (err == EACCES || err == EPERM)
            throw rt::RuntimeError(rt::ErrPermissionDenied, rt::FileReason::Denied);
        throw rt::ErrorFromErrno(err);
    }
    const mode_t mask = ::umask(0);
    ::umask(mask);
    int err = ::fchmod(fd, exists ? (target.st_mode & 07777) : (0666 & ~mask)) == 0 ? 0 : errno;
    for (qint64 done = 0; err == 0 && done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            err = n < 0 ? errno : ENOSPC;
        else
            done += n;
    }
    if (err == 0 && ::fsync(fd) != 0 && errno != EINVAL)
        err = errno;
    if (::close(fd) != 0 && err == 0 && errno != EINTR)
        err = errno;
    if (err == 0 && ::rename(temporary.constData(), native.constData()) != 0)
        err = errno;
    if (err != 0) {
        ::unlink(temporary.constData());
        throw rt::ErrorFromErrno(err);
    }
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
    const QByteArray native = rt::NativePath(path);
    struct stat st {};
    const bool exists = ::stat(native.constData(), &st) == 0;
    if (exists && S_ISDIR(st.st_mode))
        throw rt::RuntimeError(rt::ErrPermissionDenied, rt::FileReason::Folder);
    if (exists && !S_ISREG(st.st_mode)) {
        if (!S_ISCHR(st.st_mode)) // a named pipe, a socket, a disk itself
            throw rt::RuntimeError(rt::ErrPermissionDenied, rt::FileReason::NotPlainFile);
        WriteToDevice(native, bytes);
        return;
    }
    // Where the folder takes no new file but the existing file may be written (a shared folder
    // of a class), the file is written in place, never emptying it first.
    if (OnlyTheFileIsWritable(native, st, exists)) {
        rt::WriteInPlace(path, bytes);
        return;
    }
    if (rt::HoldsRawBytes(path)) {
        WriteByBytes(native, bytes, st, exists);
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
