// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/FileMessages.h"

#include "files/Catalogue.h"
#include "files/FigureFile.h"
#include "files/FileChecks.h"
#include "model/GlobalState.h"
#include "model/Program.h"
#include "platform/ui/MsgBox.h"
#include "core/runtime/RuntimeError.h"
#include "windows/OutcomeBox.h"

// Turns the outcomes of file work into message boxes and small result codes. LoadFigure goes on to
// read a figure only when ProbeFile returns 1, and LoadCatalogueFigure checks the slot before it
// builds the path and hands over to LoadFigure.
int16_t ProbeFile(const QString& path, int* errorNumber)
{
    FileProbe probe(path);
    for (;;) {
        const Outcome outcome = probe.Run();
        // Written on each pass, so after a retry the caller gets the error of the last run.
        if (errorNumber)
            *errorNumber = outcome.errorNumber;
        if (outcome.done())
            return 1;
        if (outcome.errorNumber == rt::ErrFileNotFound)
            return 0;
        if (outcome.errorNumber == rt::ErrDiskNotReady) {
            // OK runs the same probe object again; another answer gives -1 without a second box.
            if (Ask(outcome) == rt::IdOk)
                continue; // the failed step again
            return -1;
        }
        Tell(outcome);
        return -1;
    }
}

void ShowNoFile(const QString& path)
{
    Tell(Outcome::FileError(FileTask::Find, rt::ErrFileNotFound, path));
}

int16_t LoadFigure(Program& program, const QString& path, const SelectDisplayMode& selectDisplayMode)
{
    // Codes 0 and -1 both stop here, before program.figure is handed to the reader.
    if (ProbeFile(path) != 1) {
        ShowNoFile(path);
        return kFalse;
    }
    bool threeD = false;
    if (!Tell(ReadFigure(program.figure, path, threeD)))
        return kFalse;
    // Calling an empty std::function throws, so the test lets a caller pass none.
    if (selectDisplayMode)
        selectDisplayMode(threeD);
    return kTrue;
}

QStringList ReadIndex(Program& program)
{
    IndexRead read = ReadIndexFile(program);
    Tell(read.outcome);
    return read.titles;
}

int16_t LoadCatalogueFigure(Program& program, int position, const SelectDisplayMode& selectDisplayMode)
{
    if (!HasCatalogueSlot(program, position)) {
        ShowNoFile(QString()); // no path was built
        return kFalse;
    }
    return LoadFigure(program, CataloguePath(program, position), selectDisplayMode);
}
