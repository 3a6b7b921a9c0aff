// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/CatalogueIndex.h"

#include "core/files/FilePaths.h"
#include "core/runtime/RuntimeError.h"
#include "core/runtime/SeqReader.h"

IndexRead ReadCatalogueIndex(ProgramState& state, rt::ByteSource& source, const std::u16string& path)
{
    IndexRead read;
    try {
        rt::SeqReader file(source);
        while (!file.Eof() && read.titles.size() < static_cast<size_t>(kMaxCatalogueEntries)) {
            std::u16string title = file.InputString();
            state.catalogueBases[read.titles.size()] = file.InputString();
            read.titles.push_back(std::move(title));
        }
    } catch (const rt::RuntimeError& e) {
        // A failure of the file itself (a read, the reader's line limit) carries its reason: the
        // index is there but cannot be read. Anything else is told as the classic program did.
        const FileTask task = e.reason() != FileReason::Unknown ? FileTask::Unreadable : FileTask::Find;
        read.outcome = Outcome::FileError(task, e.number(), path, e.reason());
    }
    return read;
}

std::u16string IndexPath(std::u16string_view programFolder)
{
    return WithSeparator(programFolder) + std::u16string(kIndexName);
}

bool HasCatalogueSlot(const ProgramState& state, int position)
{
    return position >= 0 && position < static_cast<int>(state.catalogueBases.size());
}

std::u16string CataloguePath(const ProgramState& state, std::u16string_view programFolder, int position)
{
    if (!HasCatalogueSlot(state, position))
        return {};
    return WithSeparator(programFolder) + state.catalogueBases[static_cast<size_t>(position)] +
           std::u16string(kCatalogueExtension);
}
