#include "files/FigureFile.h"

#include "files/WriteInPlace.h"
#include "model/FigureStore.h"
#include "platform/BasicNumbers.h"
#include "platform/Cp932.h"
#include "platform/RuntimeError.h"
#include "platform/SeqFile.h"

#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <unistd.h>

namespace {

// A figure as read from a file, before it replaces the one in use.
struct FileRead {
    QString wire;
    std::array<Vertex, kMaxVertices> vertices{};
    int16_t count = 0;
    bool threeD = false;
};

// Reads the whole file; raises rt::RuntimeError when it does not follow the format.
FileRead ReadFigureFile(rt::SeqFile& file, const QString& path)
{
    FileRead read;
    file.OpenInput(path);
    read.wire = file.LineInput();
    while (!file.Eof() && read.count < kMaxVertices) {
        file.LineInput(); // the label: the name follows from the position
        Vertex& v = read.vertices[read.count];
        v.x = file.InputSingle();
        v.y = file.InputSingle();
        v.z = file.InputSingle();
        if (v.z != 0)
            read.threeD = true;
        ++read.count;
    }
    file.Close();
    return read;
}

void Commit(FigureStore& figure, const FileRead& read)
{
    for (int i = 0; i < read.count; ++i)
        figure.vertices[i] = read.vertices[i];
    figure.wire = read.wire;
    figure.vertexCount = read.count;
    figure.TakeSnapshot();
}

// The classic number for a target that cannot be opened for writing.
int OpenErrorNumber(const QString& path)
{
    const QFileInfo target(path);
    const QFileInfo folder(target.absolutePath());
    if (!folder.exists() || !folder.isDir())
        return rt::ErrPathNotFound;
    if (target.isDir() || (target.exists() && !target.isWritable()) || !folder.isWritable())
        return rt::ErrPermissionDenied;
    return rt::ErrDeviceIo;
}

// The number of a failed write: from the system's errno where it gave one (a full disk and the
// file-size limit are both 61).
int WriteErrorNumber(const QSaveFile& file, int err)
{
    if (err != 0)
        return rt::ErrorNumberFromErrno(err);
    return file.error() == QFileDevice::ResourceError ? rt::ErrDiskFull : rt::ErrDeviceIo;
}

// A folder that takes no new file, so no temporary file beside the target, while the existing
// target itself may be written.
bool OnlyTheFileIsWritable(const QString& path)
{
    const QFileInfo target(path);
    return target.isFile() && ::access(QFile::encodeName(path).constData(), W_OK) == 0 &&
           ::access(QFile::encodeName(target.absolutePath()).constData(), W_OK) != 0;
}

void Write(const FigureStore& figure, const QString& path)
{
    const QByteArray bytes = FigureFileBytes(figure);
    if (QFileInfo(path).isDir())
        throw rt::RuntimeError(rt::ErrPermissionDenied);
    // Where the folder takes no new file but the existing file may be written (a shared folder
    // of a class), the figure is written into that file in place, never emptying it first.
    if (OnlyTheFileIsWritable(path)) {
        WriteInPlace(path, bytes);
        return;
    }
    QSaveFile file(path);
    // Unbuffered, so that every failure of the disk shows at the write itself: a buffered
    // save file can lose the error of its last flush and still replace the target.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw rt::RuntimeError(OpenErrorNumber(path));
    for (qint64 done = 0; done < bytes.size();) {
        errno = 0;
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0) {
            const int number = WriteErrorNumber(file, errno);
            file.cancelWriting(); // the temporary file goes with the object
            throw rt::RuntimeError(number);
        }
        done += n;
    }
    errno = 0;
    if (!file.commit()) {
        const int err = errno;
        // commit() has removed the temporary file; the target is as it was.
        if (file.error() == QFileDevice::RenameError)
            throw rt::RuntimeError(OpenErrorNumber(path));
        throw rt::RuntimeError(WriteErrorNumber(file, err));
    }
}

} // namespace

Outcome ReadFigure(FigureStore& figure, const QString& path, bool& threeD)
{
    FileRead read;
    {
        rt::SeqFile file;
        try {
            read = ReadFigureFile(file, path);
        } catch (const rt::RuntimeError& e) {
            file.Close();
            return Outcome::FileError(FileTask::Read, e.number(), path);
        }
    }
    Commit(figure, read);
    threeD = read.threeD;
    return Outcome::Done();
}

Outcome WriteFigure(const FigureStore& figure, const QString& path)
{
    try {
        Write(figure, path);
        return Outcome::Done();
    } catch (const rt::RuntimeError& e) {
        return Outcome::FileError(FileTask::Write, e.number(), path);
    }
}

QByteArray FigureFileBytes(const FigureStore& figure)
{
    static const QString kLineEnd = QStringLiteral("\r\n");
    static const QString kComma = QStringLiteral(",");
    QString text = figure.wire + kLineEnd;
    for (int k = 0; k < figure.vertexCount; ++k) {
        const Vertex& v = figure.vertices[k];
        text += VertexName(k) + kLineEnd;
        text += rt::Str(v.x) + kComma + rt::Str(v.y) + kComma + rt::Str(v.z) + kLineEnd;
    }
    return rt::EncodeCp932(text);
}
