// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/RecordFile.h"

#include "core/model/RecordTexts.h"
#include "platform/core/QtText.h"
#include "platform/core/SaveFile.h"

namespace rt {

namespace {

Outcome WriteCsvBytes(const std::string& bytes, const QString& path)
{
    Outcome outcome = SaveFileBytes(path, ToQByteArray(bytes));
    // Not a figure file: told with its name and the reason, not as the classic write error.
    if (outcome.kind == Outcome::Kind::FileError)
        outcome.task = FileTask::Unwritable;
    return outcome;
}

} // namespace

Outcome WriteRecordCsv(const LessonRecord& record, const QString& path)
{
    return WriteCsvBytes(RecordCsvBytes(record), path);
}

Outcome WriteRecordCsv(const LessonRecord& record, RecordNumbers numbers, const QString& path)
{
    return WriteCsvBytes(RecordCsvBytes(record, numbers), path);
}

} // namespace rt
