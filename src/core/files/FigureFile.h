// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The figure file format: line 1 the wire, then per vertex a label line and "x,y,z", in CP932
// with CR LF line ends.
#include "core/model/FigureStore.h"
#include "core/model/Outcome.h"

#include <string>

namespace rt { class ByteSource; }

struct FigureRead {
    Outcome outcome; // done, or FileError(Read, number, path)
    bool threeD = false; // some z differs from 0
};

// Reads the figure file that source holds into the figure store and takes the snapshot. A file
// that does not follow the format gives FileError(Read, number, path) and leaves the figure
// exactly as it was. path only names the file in the outcome.
FigureRead ReadFigure(FigureStore& figure, rt::ByteSource& source, const std::u16string& path);

// The file of a figure, as the program writes it: the wire, then "A" and " x, y, z" lines with
// the coordinates as Str writes them.
std::string FigureFileBytes(const FigureStore& figure);
