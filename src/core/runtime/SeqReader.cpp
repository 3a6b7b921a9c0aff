// SPDX-License-Identifier: GPL-3.0-or-later
// The reading statements: the source is read a chunk at a time, the statements take one byte
// at a time from the chunk.
#include "core/runtime/SeqReader.h"

#include "core/runtime/BasicNumbers.h"
#include "core/runtime/Cp932.h"
#include "core/runtime/RuntimeError.h"

#include <algorithm>

namespace rt {

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool IsLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

void Append(std::string& field, char c)
{
    if (field.size() >= SeqReader::kMaxLineBytes)
        throw RuntimeError(ErrDeviceIo, FileReason::LineTooLong);
    field += c;
}

} // namespace

SeqReader::SeqReader(ByteSource& source) : source_(source) {}

// True when a byte is available at pos_; reads the next chunk when the buffer is used up. The
// end is final: a source that has once said so is not asked again.
bool SeqReader::HasByte()
{
    if (pos_ < size_)
        return true;
    if (endReached_)
        return false;
    if (buffer_.empty())
        buffer_.resize(kChunkBytes);
    pos_ = size_ = 0; // a failed read leaves nothing read ahead
    const size_t n = std::min(source_.Read(buffer_.data(), buffer_.size()), buffer_.size());
    size_ = n;
    endReached_ = n == 0;
    return n > 0;
}

void SeqReader::SkipBlanks()
{
    while (HasByte() && IsBlank(Peek()))
        ++pos_;
}

// Consumes a CR LF, a lone CR or a lone LF when one is next.
bool SeqReader::SkipLineEnd()
{
    if (!HasByte() || !IsLineEnd(Peek()))
        return false;
    const char c = buffer_[pos_++];
    if (c == '\r' && HasByte() && Peek() == '\n')
        ++pos_;
    return true;
}

std::string SeqReader::ReadLine()
{
    if (!HasByte())
        throw RuntimeError(ErrInputPastEnd);
    std::string line;
    while (HasByte()) {
        const char* begin = buffer_.data() + pos_;
        const char* end = buffer_.data() + size_;
        const char* p = std::find_if(begin, end, IsLineEnd);
        const auto length = static_cast<size_t>(p - begin);
        if (line.size() + length > kMaxLineBytes)
            throw RuntimeError(ErrDeviceIo, FileReason::LineTooLong);
        line.append(begin, length);
        pos_ += length;
        if (p != end) {
            SkipLineEnd();
            break;
        }
    }
    return line;
}

// One Input # field: blanks before it skipped (62 when nothing follows them); a quoted field
// runs to the closing quote, anything after that up to the separator is dropped; an unquoted
// one ends at a comma or a line end, a numeric one also at a blank. The separator (one comma or
// one line end, with blanks before it) is consumed.
std::string SeqReader::ReadField(bool numeric)
{
    // Blanks before the end of the source are no field: only what follows them decides.
    SkipBlanks();
    if (!HasByte())
        throw RuntimeError(ErrInputPastEnd);
    std::string field;
    if (Peek() == '"') {
        ++pos_;
        while (HasByte() && Peek() != '"')
            Append(field, buffer_[pos_++]);
        if (HasByte())
            ++pos_; // the closing quote
        while (HasByte() && Peek() != ',' && !IsLineEnd(Peek()))
            ++pos_;
    } else {
        while (HasByte()) {
            const char c = Peek();
            if (c == ',' || IsLineEnd(c) || (numeric && IsBlank(c)))
                break;
            Append(field, c);
            ++pos_;
        }
        while (!field.empty() && IsBlank(field.back()))
            field.pop_back();
    }
    SkipBlanks();
    if (HasByte() && Peek() == ',')
        ++pos_;
    else
        SkipLineEnd();
    return field;
}

bool SeqReader::Eof()
{
    return !HasByte();
}

std::u16string SeqReader::LineInput()
{
    return DecodeCp932(ReadLine());
}

std::u16string SeqReader::InputString()
{
    return DecodeCp932(ReadField(false));
}

std::u16string SeqReader::InputNumberText()
{
    return DecodeCp932(ReadField(true));
}

double SeqReader::InputNumber()
{
    return Val(InputNumberText());
}

float SeqReader::InputSingle()
{
    return CSng(InputNumber());
}

} // namespace rt
