// SPDX-License-Identifier: GPL-3.0-or-later
// Sequential CP932 text files for reading: the core's reader over a file source. (Figure files
// are written through a save file, see files/FigureFile.)
#include "platform/core/SeqFile.h"
#include "core/runtime/BasicNumbers.h"
#include "core/runtime/RuntimeError.h"
#include "platform/core/FileSource.h"
#include "platform/core/QtText.h"

#include <optional>

namespace rt {

struct SeqFile::Impl {
    std::optional<FileSource> file;
    std::optional<SeqReader> reader; // reads file; present exactly while the file is open

    SeqReader& Reader()
    {
        if (!reader)
            throw RuntimeError(ErrBadFileNumber);
        return *reader;
    }
};

SeqFile::SeqFile() : d(std::make_unique<Impl>()) {}

SeqFile::~SeqFile() = default;

void SeqFile::OpenInput(const QString& path)
{
    if (d->reader)
        throw RuntimeError(ErrFileAlreadyOpen);
    d->file.emplace(path);
    d->reader.emplace(*d->file);
}

void SeqFile::Close()
{
    d->reader.reset();
    d->file.reset();
}

bool SeqFile::Eof()
{
    return d->Reader().Eof();
}

QString SeqFile::LineInput()
{
    return ToQString(d->Reader().LineInput());
}

QString SeqFile::InputString()
{
    return ToQString(d->Reader().InputString());
}

double SeqFile::InputNumber()
{
    return d->Reader().InputNumber();
}

float SeqFile::InputSingle()
{
    return CSng(InputNumber());
}

} // namespace rt
