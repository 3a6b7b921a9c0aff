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

FileReason ReasonFromErrno(int err)
{
    switch (err) {
    case ENOENT: return FileReason::Missing;
    case ENOTDIR: return FileReason::NotAFolder;
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ: return FileReason::BadName;
    case EACCES:
    case EPERM:
    case ETXTBSY: return FileReason::Denied;
    case EROFS: return FileReason::ReadOnlyDisk;
    case EISDIR: return FileReason::Folder;
    case ENOSPC:
    case EDQUOT: return FileReason::DiskFull;
    case EFBIG: return FileReason::SizeLimit;
    case EIO:
    case ENODEV:
    case ENXIO:
    case ENOMEDIUM: return FileReason::DeviceError;
    default: return FileReason::Unknown;
    }
}

RuntimeError ErrorFromErrno(int err)
{
    return RuntimeError(ErrorNumberFromErrno(err), ReasonFromErrno(err));
}

} // namespace rt
