// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sequential text files in the CP932 code page, read with the classic statements: a file
// source and the core's reader, with the file number's open and close rules.
// Every failure raises a RuntimeError with the classic number.
#include "core/runtime/SeqReader.h"

#include <QString>
#include <memory>

namespace rt {

class SeqFile {
public:
    SeqFile();
    ~SeqFile();
    SeqFile(const SeqFile&) = delete;
    SeqFile& operator=(const SeqFile&) = delete;

    // Open for Input: the file must exist and be a plain file (53, 76, 64, 70 ...); 55 when
    // this file is open already.
    void OpenInput(const QString& path);
    // Closes; closing a closed file does nothing.
    void Close();

    // The statements, as SeqReader has them; 52 when the file is not open.
    bool Eof();
    QString LineInput();
    QString InputString();
    // One Input # numeric field, read as by Val: also ends at a blank. 62 past the end.
    double InputNumber();
    // One Input # numeric field stored into a single (6 when beyond the single range).
    float InputSingle();

    static constexpr qint64 kMaxLineBytes = SeqReader::kMaxLineBytes;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace rt
