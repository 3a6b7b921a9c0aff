// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/PositionTable.h"

#include "core/model/RecordTexts.h"
#include "platform/core/QtText.h"

namespace {

QStringList Row(const TextRow& row)
{
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(row.size()));
    for (const std::u16string& text : row)
        texts.append(ToQString(text));
    return texts;
}

} // namespace

TextTable PositionTable(const LessonRecord& record, int decimals)
{
    if (record.isEmpty())
        return {};
    TextTable table{Row(RecordTableHeader(record))};
    for (const TextRow& row : RecordTableRows(record, decimals))
        table.append(Row(row));
    return table;
}
