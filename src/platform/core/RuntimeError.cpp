// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/RuntimeError.h"

#include <cerrno>

namespace rt {

// Keeps the number beside a what() text such as "run-time error 53", and maps errno values to such
// numbers.
RuntimeError::RuntimeError(int number)
    : std::runtime_error("run-time error " + std::to_string(number)), number_(number) {}

int ErrorNumberFromErrno(int err)
{
    switch (err) {
    // Only errno is known here, so a missing folder also gives this number; PathErrorNumber tells
    // them apart.
    case ENOENT: return ErrFileNotFound;
    case ENOTDIR: return ErrPathNotFound;
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ: return ErrBadFileName;
    case ENODEV:
    case ENXIO: return ErrDeviceUnavailable;
    case ENOMEDIUM:
    case EAGAIN: return ErrDiskNotReady;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY: return ErrPermissionDenied;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return ErrDiskFull;
    // Any unlisted value, even 0, ends here.
    default: return ErrDeviceIo;
    }
}

} // namespace rt
