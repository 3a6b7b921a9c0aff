// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The record's table on a worksheet: 番号, 操作 and the vertices' coordinates rounded as the
// 記録 window shows them, set as large as fits its box (9 down to 6 points). Vertex cells that
// do not fit beside each other go on to the next line of their row, an operation of several
// report lines takes a line for each, and rows that do not fit at the smallest size are left out,
// the last row saying how many.
#include "core/model/LessonRecord.h"
#include "core/worksheet/WorksheetPage.h"

#include <vector>

class PageWriter;

struct SheetTableBox {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

// Adds the table's items and returns the height it took: 0 when the record holds no position
// or not even its header and one row fit.
double PlaceRecordTable(std::vector<PageItem>& items, PageWriter& writer, const LessonRecord& record, int decimals,
                        const SheetTableBox& box);
