// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The table of the positions' coordinates on the printed page: a header row, then one row per
// position of the lesson record, the coordinates rounded as the record's window shows them.
#include "windows/PrintPage.h"

class LessonRecord;

// Empty while the lesson record holds no positions: the page then shows no table.
TextTable PositionTable(const LessonRecord& record, int decimals);
