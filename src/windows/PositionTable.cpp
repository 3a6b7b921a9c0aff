// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/PositionTable.h"

#include "model/LessonRecord.h"

TextTable PositionTable(const LessonRecord& record, int decimals)
{
    if (record.isEmpty())
        return {};
    TextTable table{RecordTableHeader(record)};
    table.append(RecordTableRows(record, decimals));
    return table;
}
