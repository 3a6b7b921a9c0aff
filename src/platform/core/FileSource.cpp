// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a file through its descriptor; the reader asks for large chunks, so no buffer here.
#include "platform/core/FileSource.h"
#include "platform/core/FileErrors.h"
#include "core/runtime/RuntimeError.h"
#include "platform/core/ErrnoNumbers.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rt {

FileSource::FileSource(const QString& path)
{
    const QByteArray native = NativePath(path);
    // Without O_NONBLOCK, opening a named pipe would wait for its other end for ever.
    const int handle = ::open(native.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (handle < 0)
        throw PathError(errno, native);
    struct stat st {};
    const bool statFailed = ::fstat(handle, &st) != 0;
    const int statError = errno;
    // Only plain files are read: a pipe or a terminal could keep the reader waiting for ever.
    const bool refused = !S_ISREG(st.st_mode);
    if (statFailed || refused) {
        ::close(handle);
        if (statFailed)
            throw ErrorFromErrno(statError);
        throw RuntimeError(ErrPermissionDenied, S_ISDIR(st.st_mode) ? FileReason::Folder : FileReason::NotPlainFile);
    }
    ::fcntl(handle, F_SETFL, ::fcntl(handle, F_GETFL) & ~O_NONBLOCK);
    fd_ = handle;
}

FileSource::~FileSource()
{
    ::close(fd_); // nothing was written, so nothing can be lost here
}

size_t FileSource::Read(char* buffer, size_t size)
{
    for (;;) {
        const ssize_t n = ::read(fd_, buffer, size);
        if (n >= 0)
            return static_cast<size_t>(n);
        if (errno != EINTR)
            throw ErrorFromErrno(errno);
    }
}

} // namespace rt
