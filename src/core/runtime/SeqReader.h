// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The classic sequential reading statements (EOF, Line Input, Input #) over any source of bytes
// in the CP932 code page. Every failure raises a RuntimeError with the classic number; so does
// a failure of the source, with its own.
#include "core/runtime/ByteSource.h"

#include <cstddef>
#include <string>

namespace rt {

class SeqReader {
public:
    // Reads source from where it stands; the source must outlive the reader.
    explicit SeqReader(ByteSource& source);
    SeqReader(const SeqReader&) = delete;
    SeqReader& operator=(const SeqReader&) = delete;

    // True when no data remains.
    bool Eof();
    // The next line without its line end (CR LF, or a lone LF or CR). 62 past the end.
    std::u16string LineInput();
    // One Input # field as text: blanks skipped, quoted fields unquoted, ends at a comma or line end.
    std::u16string InputString();
    // The text of one Input # numeric field, which Val reads: as InputString, but an unquoted
    // field also ends at a blank. 62 past the end.
    std::u16string InputNumberText();
    // One Input # numeric field read as by Val. 62 past the end.
    double InputNumber();
    // One Input # numeric field stored into a single (6 when beyond the single range).
    float InputSingle();

    // Longest line the reader accepts; a longer one raises ErrDeviceIo (FileReason::LineTooLong).
    // Keeps a hostile source from exhausting memory.
    static constexpr size_t kMaxLineBytes = size_t(1) << 20;
    // How many bytes the reader asks its source for at a time.
    static constexpr size_t kChunkBytes = 64 * 1024;

private:
    bool HasByte();
    char Peek() const { return buffer_[pos_]; }
    void SkipBlanks();
    bool SkipLineEnd();
    std::string ReadLine();
    std::string ReadField(bool numeric);

    ByteSource& source_;
    std::string buffer_; // bytes read ahead: [pos_, size_) are still to be read
    size_t size_ = 0;
    size_t pos_ = 0;
    bool endReached_ = false;
};

} // namespace rt
