// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/Catalogue.h"

#include "files/FileChecks.h"
#include "model/Program.h"
#include "core/runtime/RuntimeError.h"
#include "platform/core/SeqFile.h"

namespace {

// Locates the index and the figure files in the program folder and loads the index. ReadIndexFile
// stores the base names in the state and returns the titles, both in file order, so a title's
// position in the list is also the one CataloguePath needs.
const QString kIndexName = QStringLiteral("index.ind");
const QString kFigureExtension = QStringLiteral(".dat");

} // namespace

bool HasCatalogueSlot(const Program& program, int position)
{
    return position >= 0 && position < static_cast<int>(program.state.catalogueBases.size());
}

QString IndexPath(const Program& program)
{
    return WithSeparator(program.programFolder) + kIndexName;
}

QString CataloguePath(const Program& program, int position)
{
    if (!HasCatalogueSlot(program, position))
        return QString();
    return WithSeparator(program.programFolder) + program.state.catalogueBases[position] + kFigureExtension;
}

IndexRead ReadIndexFile(Program& program)
{
    const QString path = IndexPath(program);
    IndexRead read;
    rt::SeqFile file;
    try {
        file.OpenInput(path);
        while (!file.Eof() && read.titles.size() < kMaxCatalogueEntries) {
            const QString title = file.InputString();
            // Both fields are read before either is stored, so a record that fails after its title
            // leaves no title without a base name.
            const QString base = file.InputString();
            // The number of titles so far is this record's slot, so the base name must be stored
            // before the title is appended.
            program.state.catalogueBases[read.titles.size()] = base;
            read.titles.append(title);
        }
        file.Close();
    } catch (const rt::RuntimeError& e) {
        file.Close();
        read.outcome = Outcome::FileError(FileTask::Find, e.number(), path);
    }
    return read;
}
