// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The figure file format: line 1 the wire, then per vertex a label line and "x,y,z".
#include "model/Outcome.h"
#include <QByteArray>
#include <QString>

struct FigureStore;

// Reads the figure at path into the figure store and takes the snapshot; done when read.
// threeD tells whether some z differs from 0. A file that does not follow the format gives
// FileError(Read, number, path) and leaves the figure exactly as it was. The path is not probed
// first: that is up to the caller, who tells the user why a file cannot be opened.
Outcome ReadFigure(FigureStore& figure, const QString& path, bool& threeD);

// Writes the current figure to path; done, or FileError(Write, number, path). The target is
// replaced only when the whole file has been written; in a folder that takes no new file, a
// writable target is written in place, with room for all of it reserved first. A failed write
// leaves an existing file as it was.
Outcome WriteFigure(const FigureStore& figure, const QString& path);

// The file text of a figure (CP932 bytes with CR LF), as WriteFigure writes it.
QByteArray FigureFileBytes(const FigureStore& figure);
