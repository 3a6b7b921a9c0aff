// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A file opened for reading, as a source of bytes for the sequential reader. Every failure
// raises a RuntimeError with the classic number.
#include "core/runtime/ByteSource.h"

#include <QString>

namespace rt {

class FileSource : public ByteSource {
public:
    // Opens for Input: the file must exist and be a plain file (53, 76, 64, 70 ...).
    explicit FileSource(const QString& path);
    ~FileSource() override;
    FileSource(const FileSource&) = delete;
    FileSource& operator=(const FileSource&) = delete;

    size_t Read(char* buffer, size_t size) override;

private:
    int fd_ = -1;
};

} // namespace rt
