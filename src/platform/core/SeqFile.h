// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sequential text files in the CP932 code page, read with the classic statements.
// Every failure raises a RuntimeError with the classic number.
#include <QString>
#include <memory>

class QFile;

namespace rt {

class SeqFile {
public:
    SeqFile();
    ~SeqFile();
    SeqFile(const SeqFile&) = delete;
    SeqFile& operator=(const SeqFile&) = delete;

    // Open for Input: the file must exist and be a plain file (53, 76, 64, 70 ...).
    void OpenInput(const QString& path);
    // Closes; closing a closed file does nothing.
    void Close();

    // True when no data remains.
    bool Eof();
    // The next line without its line end (CR LF, or a lone LF or CR). 62 past the end.
    QString LineInput();
    // One Input # field as text: blanks skipped, quoted fields unquoted, ends at a comma or line end.
    QString InputString();
    // One Input # numeric field, read as by Val: also ends at a blank. 62 past the end.
    double InputNumber();
    // One Input # numeric field stored into a single (6 when beyond the single range).
    float InputSingle();

    // Longest line the reader accepts; a longer one raises ErrDeviceIo. Keeps a hostile
    // file from exhausting memory.
    static constexpr qint64 kMaxLineBytes = 1 << 20;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace rt
