// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/RecordFile.h"

#include "core/model/RecordTexts.h"
#include "platform/core/QtText.h"
#include "platform/core/SaveFile.h"

namespace rt {

// Builds the whole CSV in memory before SaveFileBytes touches the path; a RuntimeError raised
// while writing comes back as the Outcome, not as an exception.
Outcome WriteRecordCsv(const LessonRecord& record, const QString& path)
{
    return SaveFileBytes(path, ToQByteArray(RecordCsvBytes(record)));
}

Outcome WriteRecordCsv(const LessonRecord& record, RecordNumbers numbers, const QString& path)
{
    return SaveFileBytes(path, ToQByteArray(RecordCsvBytes(record, numbers)));
}

} // namespace rt
