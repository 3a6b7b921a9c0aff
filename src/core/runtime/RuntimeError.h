// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Numbered run-time errors, as the program's error handlers see them.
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

// Thrown by the run-time routines; caught only by procedures that arm a handler.
class RuntimeError : public std::runtime_error {
public:
    explicit RuntimeError(int number);
    int number() const { return number_; }

private:
    int number_;
};

} // namespace rt
