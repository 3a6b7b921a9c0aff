// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/ErrnoNumbers.h"
#include "core/runtime/RuntimeError.h"

#include <cerrno>

namespace rt {

int ErrorNumberFromErrno(int err)
{
    switch (err) {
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
    default: return ErrDeviceIo;
    }
}

} // namespace rt
