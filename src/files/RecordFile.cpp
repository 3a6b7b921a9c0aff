// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/RecordFile.h"

#include "files/SaveFile.h"
#include "model/LessonRecord.h"

Outcome WriteRecordCsv(const LessonRecord& record, const QString& path)
{
    return SaveFileBytes(path, RecordCsvBytes(record));
}
