// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lesson record written as a CSV file (UTF-8, for spreadsheets).
#include "core/model/Outcome.h"

#include <QString>

class LessonRecord;
struct RecordNumbers;

namespace rt {

// Writes RecordCsvBytes(record) to path; done, or FileError(Write, number, path), with an
// existing file left as it was.
Outcome WriteRecordCsv(const LessonRecord& record, const QString& path);
// The same with the numbers rounded or exact (RecordCsvBytes(record, numbers)).
Outcome WriteRecordCsv(const LessonRecord& record, RecordNumbers numbers, const QString& path);

} // namespace rt
