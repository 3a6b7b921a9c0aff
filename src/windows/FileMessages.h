// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The file routines as the windows use them: each failure is told to the user with its box, and
// the results are the classic codes and flags.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

struct Program;

// 1 the file exists and can be read; 0 it does not exist (nothing shown); -1 another failure,
// told to the user (a disk prompt answered OK tries the failed step again). errorNumber
// receives the run-time error met (0 on success).
int16_t ProbeFile(const QString& path, int* errorNumber = nullptr);
// "ファイル" + path + "がありません", style 0, the program's title.
void ShowNoFile(const QString& path);

// Called after a successful read with true when some z differs from 0 (select "３次元").
using SelectDisplayMode = std::function<void(bool threeD)>;

// Reads the figure at path into the figure store: -1 when read, 0 otherwise. A path that cannot
// be read shows the probe's message and "ファイル…がありません"; a file that does not follow the
// format shows the structure message and leaves the figure as it was.
int16_t LoadFigure(Program& program, const QString& path, const SelectDisplayMode& selectDisplayMode);

// Reads the catalogue index; a failure is told as a missing index file. Returns the titles.
QStringList ReadIndex(Program& program);
// Loads the figure of list position: -1 when read, 0 otherwise (a position without a slot is
// told as a missing file with an empty path).
int16_t LoadCatalogueFigure(Program& program, int position, const SelectDisplayMode& selectDisplayMode);
