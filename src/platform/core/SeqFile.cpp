// Sequential CP932 text files: buffered reading through QFile, one byte at a time for the
// statements, and buffered writing with CR LF line ends.
#include "platform/SeqFile.h"
#include "platform/BasicNumbers.h"
#include "platform/Cp932.h"
#include "platform/FileErrors.h"
#include "platform/RuntimeError.h"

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
    enum class Mode { Closed, Input, Output };

    Mode mode = Mode::Closed;
    int fd = -1; // owned here, so that a failing close can be reported
    QFile file;
    QByteArray buffer; // input: bytes read ahead; output: bytes not yet written
    qsizetype pos = 0;
    bool endReached = false;

    void Open(const QString& path, Mode newMode)
    {
        if (mode != Mode::Closed)
            throw RuntimeError(ErrFileAlreadyOpen);
        const QByteArray native = NativePath(path);
        const int flags = newMode == Mode::Input ? O_RDONLY : O_WRONLY | O_CREAT | O_TRUNC;
        // Without O_NONBLOCK, opening a named pipe would wait for its other end for ever.
        const int handle = ::open(native.constData(), flags | O_CLOEXEC | O_NONBLOCK, 0666);
        if (handle < 0)
            throw RuntimeError(PathErrorNumber(errno, native));
        struct stat st {};
        const bool statFailed = ::fstat(handle, &st) != 0;
        const int statError = errno;
        // Only plain files are read: a pipe or a terminal could keep the reader waiting for
        // ever. Writing may also go to a device (/dev/null, /dev/full), never into a pipe.
        const bool refused = newMode == Mode::Input
            ? !S_ISREG(st.st_mode)
            : S_ISDIR(st.st_mode) || S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode);
        if (statFailed || refused) {
            const int number = statFailed ? ErrorNumberFromErrno(statError) : ErrPermissionDenied;
            ::close(handle);
            throw RuntimeError(number);
        }
        ::fcntl(handle, F_SETFL, ::fcntl(handle, F_GETFL) & ~O_NONBLOCK);
        const QIODevice::OpenMode qtMode =
            (newMode == Mode::Input ? QIODevice::ReadOnly : QIODevice::WriteOnly) | QIODevice::Unbuffered;
        if (!file.open(handle, qtMode, QFileDevice::DontCloseHandle)) {
            ::close(handle);
            throw RuntimeError(ErrDeviceIo);
        }
        fd = handle;
        mode = newMode;
        buffer.clear();
        pos = 0;
        endReached = false;
    }

    void RequireInput() const
    {
        if (mode == Mode::Closed)
            throw RuntimeError(ErrBadFileNumber);
        if (mode != Mode::Input)
            throw RuntimeError(ErrBadFileMode);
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

    void RequireOutput() const
    {
        if (mode == Mode::Closed)
            throw RuntimeError(ErrBadFileNumber);
        if (mode != Mode::Output)
            throw RuntimeError(ErrBadFileMode);
    }

    void Flush()
    {
        if (buffer.isEmpty())
            return;
        errno = 0;
        const qint64 n = file.write(buffer);
        const int err = errno;
        const bool complete = n == buffer.size();
        buffer.clear(); // what failed once is not tried again on Close
        if (!complete)
            throw RuntimeError(IoErrorNumber(file, err));
    }

    // Closes in every case; raises the first failure of the pending write or of the close.
    void Close()
    {
        if (mode == Mode::Closed)
            return;
        int number = 0;
        if (mode == Mode::Output) {
            try {
                Flush();
            } catch (const RuntimeError& e) {
                number = e.number();
            }
        }
        file.close();
        if (::close(fd) != 0 && number == 0 && mode == Mode::Output)
            number = ErrorNumberFromErrno(errno);
        fd = -1;
        mode = Mode::Closed;
        buffer.clear();
        pos = 0;
        endReached = false;
        if (number != 0)
            throw RuntimeError(number);
    }
};

SeqFile::SeqFile() : d(std::make_unique<Impl>()) {}

SeqFile::~SeqFile()
{
    try {
        d->Close();
    } catch (const RuntimeError&) {
        // A file closed on the way out of a failed procedure: its error was reported already.
    }
}

void SeqFile::OpenInput(const QString& path)
{
    d->Open(path, Impl::Mode::Input);
}

void SeqFile::OpenOutput(const QString& path)
{
    d->Open(path, Impl::Mode::Output);
}

bool SeqFile::IsOpen() const
{
    return d->mode != Impl::Mode::Closed;
}

void SeqFile::Close()
{
    d->Close();
}

bool SeqFile::Eof()
{
    d->RequireInput();
    return !d->HasByte();
}

QString SeqFile::LineInput()
{
    d->RequireInput();
    return DecodeCp932(d->ReadLine());
}

QString SeqFile::InputString()
{
    d->RequireInput();
    return DecodeCp932(d->ReadField(false));
}

double SeqFile::InputNumber()
{
    d->RequireInput();
    return Val(DecodeCp932(d->ReadField(true)));
}

float SeqFile::InputSingle()
{
    return CSng(InputNumber());
}

void SeqFile::PrintLine(const QString& text)
{
    d->RequireOutput();
    d->buffer.append(EncodeCp932(text));
    d->buffer.append("\r\n", 2);
    if (d->buffer.size() >= kChunkBytes)
        d->Flush();
}

} // namespace rt
