// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue index reader on arbitrary bytes: at most 20 entries, slot 20 never filled, a
// message for every refused index or entry, and choosing any entry (or none) must not crash.
#include "FuzzSupport.h"

#include "files/Catalogue.h"
#include "files/FigureFile.h"
#include "model/Program.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::Init();
    // Two entries that the seeds name exist, so that choosing them reads a figure.
    static const char triangle[] = "@A-B-C-A\r\nA\r\n 0, 0, 0\r\nB\r\n 4, 0, 0\r\nC\r\n 0, 3, 0\r\n";
    for (const char* base : {"sankaku.dat", "cube.dat"})
        fuzz::WriteInput(reinterpret_cast<const uint8_t*>(triangle), sizeof triangle - 1, QString::fromLatin1(base));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Program program;
    program.programFolder = fuzz::ScratchFolder();
    fuzz::WriteInput(data, size, QStringLiteral("index.ind"));

    const IndexRead index = ReadIndexFile(program);
    const QStringList& titles = index.titles;
    fuzz::Require(index.outcome.done() || !MessageText(index.outcome).isEmpty(), "an index was refused without a message");
    fuzz::Require(titles.size() <= kMaxCatalogueEntries, "more than 20 catalogue entries");
    fuzz::Require(program.state.catalogueBases[kMaxCatalogueEntries].isEmpty(), "slot 20 was filled");
    for (int i = titles.size(); i < kMaxCatalogueEntries; ++i)
        fuzz::Require(program.state.catalogueBases[i].isEmpty(), "a base name without its title");

    // The entries name files that mostly do not exist: each choice fails with a message, or
    // reads a figure; neither may crash. Positions outside the list must fail too.
    const int positions[] = {0, static_cast<int>(titles.size()) - 1, kMaxCatalogueEntries, -1};
    for (int position : positions) {
        if (position < 0 && titles.isEmpty())
            continue;
        bool threeD = false;
        const QString path = CataloguePath(program, position);
        fuzz::Require(HasCatalogueSlot(program, position) != path.isEmpty(), "a path without a slot");
        const Outcome outcome = path.isEmpty() ? Outcome::FileError(FileTask::Find, 0, path)
                                               : ReadFigure(program.figure, path, threeD);
        if (position >= static_cast<int>(titles.size()) || position < 0)
            fuzz::Require(!outcome.done(), "a position outside the list read a figure");
        if (!outcome.done())
            fuzz::Require(!MessageText(outcome).isEmpty(), "a catalogue entry failed without a message");
    }
    return 0;
}
