// SPDX-License-Identifier: GPL-3.0-or-later
// Sequential CP932 text files for reading: buffered reading through QFile, one byte at a time
// for the statements. (Figure files are written through a save file, see files/FigureFile.)
#include "platform/core/SeqFile.h"
#include "core/runtime/BasicNumbers.h"
#include "platform/core/QtText.h"
#include "platform/core/Cp932.h"
#include "platform/core/FileErrors.h"
#include "core/runtime/RuntimeError.h"
#include "platform/core/ErrnoNumbers.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rt {

namespace {

constexpr qint64 kChunkBytes = 64 * 1024;

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool IsLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

// The error of a failed read or write on the file, from errno where the system gave one.
int IoErrorNumber(const QFile& file, int err)
{
    if (file.error() == QFileDevice::ResourceError)
        return ErrDiskFull;
    return err != 0 ? ErrorNumberFromErrno(err) : ErrDeviceIo;
}

} // namespace

struct SeqFile::Impl {
    bool open = false;
    int fd = -1;
    QFile file;
    QByteArray buffer; // bytes read ahead
    qsizetype pos = 0;
    bool endReached = false;

    void Open(const QString& path)
    {
        if (open)
            throw RuntimeError(ErrFileAlreadyOpen);
        const QByteArray native = NativePath(path);
        // Without O_NONBLOCK, opening a named pipe would wait for its other end for ever.
        const int handle = ::open(native.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (handle < 0)
            throw RuntimeError(PathErrorNumber(errno, native));
        struct stat st {};
        const bool statFailed = ::fstat(handle, &st) != 0;
        const int statError = errno;
        // Only plain files are read: a pipe or a terminal could keep the reader waiting for ever.
        const bool refused = !S_ISREG(st.st_mode);
        if (statFailed || refused) {
            const int number = statFailed ? ErrorNumberFromErrno(statError) : ErrPermissionDenied;
            ::close(handle);
            throw RuntimeError(number);
        }
        ::fcntl(handle, F_SETFL, ::fcntl(handle, F_GETFL) & ~O_NONBLOCK);
        if (!file.open(handle, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle)) {
            ::close(handle);
            throw RuntimeError(ErrDeviceIo);
        }
        fd = handle;
        open = true;
        buffer.clear();
        pos = 0;
        endReached = false;
    }

    void RequireOpen() const
    {
        if (!open)
            throw RuntimeError(ErrBadFileNumber);
    }

    // True when a byte is available at pos; reads the next chunk when the buffer is used up.
    bool HasByte()
    {
        if (pos < buffer.size())
            return true;
        if (endReached)
            return false;
        buffer.resize(kChunkBytes);
        errno = 0;
        const qint64 n = file.read(buffer.data(), kChunkBytes);
        if (n < 0) {
            buffer.clear();
            pos = 0;
            throw RuntimeError(IoErrorNumber(file, errno));
        }
        buffer.resize(n);
        pos = 0;
        endReached = n == 0;
        return n > 0;
    }

    char Peek() const { return buffer[pos]; }

    void SkipBlanks()
    {
        while (HasByte() && IsBlank(Peek()))
            ++pos;
    }

    // Consumes a CR LF, a lone CR or a lone LF when one is next.
    bool SkipLineEnd()
    {
        if (!HasByte() || !IsLineEnd(Peek()))
            return false;
        const char c = buffer[pos++];
        if (c == '\r' && HasByte() && Peek() == '\n')
            ++pos;
        return true;
    }

    static void Append(QByteArray& field, char c)
    {
        if (field.size() >= kMaxLineBytes)
            throw RuntimeError(ErrDeviceIo);
        field.append(c);
    }

    QByteArray ReadLine()
    {
        if (!HasByte())
            throw RuntimeError(ErrInputPastEnd);
        QByteArray line;
        while (HasByte()) {
            const char* begin = buffer.constData() + pos;
            const char* end = buffer.constData() + buffer.size();
            const char* p = begin;
            while (p != end && !IsLineEnd(*p))
                ++p;
            if (line.size() + (p - begin) > kMaxLineBytes)
                throw RuntimeError(ErrDeviceIo);
            line.append(begin, p - begin);
            pos += p - begin;
            if (p != end) {
                SkipLineEnd();
                break;
            }
        }
        return line;
    }

    // One Input # field: blanks before it skipped (62 when nothing follows them); a quoted
    // field runs to the closing quote, anything after that up to the separator is dropped; an
    // unquoted one ends at a comma or a line end, a numeric one also at a blank. The separator
    // (one comma or one line end, with blanks before it) is consumed.
    QByteArray ReadField(bool numeric)
    {
        // Blanks before the end of the file are no field: only what follows them decides.
        SkipBlanks();
        if (!HasByte())
            throw RuntimeError(ErrInputPastEnd);
        QByteArray field;
        if (HasByte() && Peek() == '"') {
            ++pos;
            while (HasByte() && Peek() != '"')
                Append(field, buffer[pos++]);
            if (HasByte())
                ++pos; // the closing quote
            while (HasByte() && Peek() != ',' && !IsLineEnd(Peek()))
                ++pos;
        } else {
            while (HasByte()) {
                const char c = Peek();
                if (c == ',' || IsLineEnd(c) || (numeric && IsBlank(c)))
                    break;
                Append(field, c);
                ++pos;
            }
            while (!field.isEmpty() && IsBlank(field.back()))
                field.chop(1);
        }
        SkipBlanks();
        if (HasByte() && Peek() == ',')
            ++pos;
        else
            SkipLineEnd();
        return field;
    }

    void Close()
    {
        if (!open)
            return;
        file.close();
        ::close(fd); // nothing was written, so nothing can be lost here
        fd = -1;
        open = false;
        buffer.clear();
        pos = 0;
        endReached = false;
    }
};

SeqFile::SeqFile() : d(std::make_unique<Impl>()) {}

SeqFile::~SeqFile()
{
    d->Close();
}

void SeqFile::OpenInput(const QString& path)
{
    d->Open(path);
}

void SeqFile::Close()
{
    d->Close();
}

bool SeqFile::Eof()
{
    d->RequireOpen();
    return !d->HasByte();
}

QString SeqFile::LineInput()
{
    d->RequireOpen();
    return DecodeCp932(d->ReadLine());
}

QString SeqFile::InputString()
{
    d->RequireOpen();
    return DecodeCp932(d->ReadField(false));
}

double SeqFile::InputNumber()
{
    d->RequireOpen();
    return Val(ToUtf16(DecodeCp932(d->ReadField(true))));
}

float SeqFile::InputSingle()
{
    return CSng(InputNumber());
}

} // namespace rt
