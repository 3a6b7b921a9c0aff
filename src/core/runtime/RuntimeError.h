// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Numbered run-time errors, as the program's error handlers see them.
#include <cstdint>
#include <stdexcept>

namespace rt {

// The error numbers the program raises and tests. One table, used everywhere.
enum ErrorNumber : int {
    ErrOverflow = 6,
    ErrBadFileNumber = 52, // a statement on a file that is not open
    ErrBadFileMode = 54,
    ErrFileAlreadyOpen = 55,
    ErrDeviceIo = 57,
    ErrDiskFull = 61,
    ErrInputPastEnd = 62,
    ErrFileNotFound = 53,
    ErrBadFileName = 64,
    ErrDeviceUnavailable = 68,
    ErrPermissionDenied = 70,
    ErrDiskNotReady = 71,
    ErrPathNotFound = 76,
};

// Why a file could not be used, finer than the classic numbers (a full disk and the file-size
// limit are both 61, a folder and a pipe both 70): the program's own messages name it in words
// (ReasonText in core/model/Outcome.h). Only a failure of the file itself (its opening, a read or
// a write, the reader's line limit) carries one; a file out of format has none (Unknown).
enum class FileReason : uint8_t {
    Unknown,        // none given: the number alone says what happened
    Missing,        // no file of that name
    NoFolder,       // the folder of the path does not exist
    NotAFolder,     // a part of the path that should be a folder is a file
    Denied,         // the user may not read (or write) it
    Folder,         // the path names a folder
    NotPlainFile,   // a device, a named pipe or a socket, which could be endless or wait for ever
    ReadOnlyDisk,   // the file system is mounted read-only
    DiskFull,       // no room left on the disk (or the user's quota)
    SizeLimit,      // the file would pass the file-size limit of the process
    LineTooLong,    // a line longer than the sequential reader takes
    BadName,        // the name is too long or cannot be a file name
    DeviceError,    // the disk or the device failed
};

// Thrown by the run-time routines; caught only by procedures that arm a handler.
class RuntimeError : public std::runtime_error {
public:
    explicit RuntimeError(int number, FileReason reason = FileReason::Unknown);
    int number() const { return number_; }
    FileReason reason() const { return reason_; }

private:
    int number_;
    FileReason reason_;
};

} // namespace rt
