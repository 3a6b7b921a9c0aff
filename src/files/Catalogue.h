#pragma once
// The catalogue beside the program: index.ind (title, base name) and base + ".dat" figures.
#include "files/FigureFile.h"
#include <QStringList>

struct Program;

constexpr int kMaxCatalogueEntries = 20;

// Reads the index into state.catalogueBases and returns the titles to append to the list.
// On a failure the titles read so far are returned and the index path is reported missing.
QStringList ReadIndex(Program& program);
// Loads the figure of list position; true when read.
bool LoadCatalogueFigure(Program& program, int position, const SelectDisplayMode& selectDisplayMode);
QString IndexPath(const Program& program);
// The figure file of list position; empty for a position without a slot.
QString CataloguePath(const Program& program, int position);
