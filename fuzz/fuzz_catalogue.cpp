// The catalogue index reader on arbitrary bytes: at most 20 entries, slot 20 never filled, a
// message for every refused index, and choosing any entry (or none) must not crash.
#include "FuzzSupport.h"

#include "files/Catalogue.h"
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

    fuzz::TakeBoxCount();
    const QStringList titles = ReadIndex(program);
    fuzz::TakeBoxCount();
    fuzz::Require(titles.size() <= kMaxCatalogueEntries, "more than 20 catalogue entries");
    fuzz::Require(program.state.catalogueBases[kMaxCatalogueEntries].isEmpty(), "slot 20 was filled");
    for (int i = titles.size(); i < kMaxCatalogueEntries; ++i)
        fuzz::Require(program.state.catalogueBases[i].isEmpty(), "a base name without its title");

    // The entries name files that mostly do not exist: each choice shows a message and fails,
    // or reads a figure; neither may crash. Positions outside the list must fail too.
    const int positions[] = {0, static_cast<int>(titles.size()) - 1, kMaxCatalogueEntries, -1};
    for (int position : positions) {
        if (position < 0 && titles.isEmpty())
            continue;
        const bool read = LoadCatalogueFigure(program, position, [](bool) {});
        const int boxes = fuzz::TakeBoxCount();
        if (position >= static_cast<int>(titles.size()) || position < 0)
            fuzz::Require(!read, "a position outside the list read a figure");
        if (!read)
            fuzz::Require(boxes > 0, "a catalogue entry failed without a message");
        (void)CataloguePath(program, position);
    }
    return 0;
}
