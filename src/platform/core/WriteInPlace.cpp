// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/WriteInPlace.h"

#include "core/runtime/RuntimeError.h"
#include "platform/core/ErrnoNumbers.h"
#include "platform/core/FileErrors.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// An open file that is closed on every way out.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    // Closes now and gives the errno of a failed close, or 0.
    int Close()
    {
        const int result = ::close(fd_);
        fd_ = -1;
        return result == 0 ? 0 : errno;
    }

private:
    int fd_;
};

[[noreturn]] void Raise(int err)
{
    throw rt::ErrorFromErrno(err);
}

// Writes all of [data, data + size) at offset; 0 or the errno of the failure.
int WriteAllAt(int fd, const char* data, qint64 size, off_t offset)
{
    while (size > 0) {
        const ssize_t n = ::pwrite(fd, data, static_cast<size_t>(size), offset);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n < 0 ? errno : ENOSPC;
        data += n;
        size -= n;
        offset += n;
    }
    return 0;
}

bool ReadAllAt(int fd, char* data, qint64 size)
{
    off_t offset = 0;
    while (size > 0) {
        const ssize_t n = ::pread(fd, data, static_cast<size_t>(size), offset);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= n;
        offset += n;
    }
    return true;
}

// False when the file-size limit would stop the write partway.
bool WithinFileSizeLimit(qint64 size)
{
    rlimit limit{};
    return ::getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY ||
           static_cast<rlim_t>(size) <= limit.rlim_cur;
}

} // namespace

namespace rt {

void WriteInPlace(const QString& path, const QByteArray& bytes)
{
    const QByteArray native = rt::NativePath(path);
    // Read and write, to keep the bytes that the new ones cover; O_NONBLOCK so that a named
    // pipe cannot keep the open waiting (it is refused below).
    int fd = ::open(native.constData(), O_RDWR | O_CLOEXEC | O_NONBLOCK);
    bool readable = true;
    if (fd < 0 && errno == EACCES) {
        fd = ::open(native.constData(), O_WRONLY | O_CLOEXEC | O_NONBLOCK);
        readable = false;
    }
    if (fd < 0)
        throw rt::PathError(errno, native);
    Descriptor file(fd);
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        Raise(errno);
    if (!S_ISREG(st.st_mode))
        throw rt::RuntimeError(rt::ErrPermissionDenied, rt::FileReason::NotPlainFile);
    const qint64 oldSize = st.st_size;
    const qint64 newSize = bytes.size();

    if (!WithinFileSizeLimit(newSize))
        Raise(EFBIG);
    // The old bytes that the new ones will cover, to put back should a write fail.
    QByteArray covered(std::min(oldSize, newSize), Qt::Uninitialized);
    const bool canRestore = readable && ReadAllAt(fd, covered.data(), covered.size());
    // Blocks for the whole new size, without changing the file's size yet.
    if (newSize > 0 && ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, newSize) != 0) {
        const int err = errno;
        // A file system that cannot reserve space: go on only where the old bytes can be put back.
        if ((err != EOPNOTSUPP && err != ENOSYS) || !canRestore)
            Raise(err);
    }

    auto restore = [&] {
        if (!canRestore)
            return;
        WriteAllAt(fd, covered.constData(), covered.size(), 0);
        if (::ftruncate(fd, oldSize) == 0)
            ::fsync(fd);
    };
    int err = WriteAllAt(fd, bytes.constData(), newSize, 0);
    if (err == 0 && ::ftruncate(fd, newSize) != 0)
        err = errno;
    if (err == 0 && ::fsync(fd) != 0 && errno != EINVAL) // EINVAL: the file system keeps no disk
        err = errno;
    if (err != 0) {
        restore();
        Raise(err);
    }
    if (const int closeErr = file.Close(); closeErr != 0)
        Raise(closeErr);
}

} // namespace rt
