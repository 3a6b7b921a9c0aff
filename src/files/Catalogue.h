// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The catalogue beside the program: index.ind (title, base name) and base + ".dat" figures.
#include "model/Outcome.h"
#include <QStringList>

struct Program;

struct IndexRead {
    QStringList titles; // to append to the list, in file order
    Outcome outcome;    // done, or FileError(Find, number, index path)
};

// Reads the index into state.catalogueBases (at most 20 records). On a failure the titles read
// so far are kept, with their base names, and reading stops.
IndexRead ReadIndexFile(Program& program);
QString IndexPath(const Program& program);
// Whether list position has a slot for a base name.
bool HasCatalogueSlot(const Program& program, int position);
// The figure file of list position; empty for a position without a slot.
QString CataloguePath(const Program& program, int position);
