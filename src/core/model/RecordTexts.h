// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts the lesson record is shown in: the step table, the clipboard, a CSV file.
#include "core/model/LessonRecord.h"

#include <string>
#include <vector>

// The decimals the step table may round to.
constexpr int kFewestDecimals = 0;
constexpr int kMostDecimals = 4;

// The name of vertex `vertex` in position `number`: A, A′, A″, A‴, then A⁽⁴⁾, A⁽⁵⁾, ...
std::u16string PrimedName(int vertex, int number);
// value rounded to decimals places (0 to 4), half away from zero, from the digits Str shows
// (so the table agrees with the exact value in the tool tip): 2.675 gives "2.68", -4.371139E-08
// gives "0.00". Ordinary notation with a zero before the point; never "-0".
std::u16string RoundedNumber(float value, int decimals);
// The operation as the panel printed it: the report lines (one after the other, separated by an
// ideographic space), or 読み込み, 表示, 編集, ﾘｾｯﾄ or 連続変形 where no line was printed.
std::u16string OperationText(const RecordedPosition& position);
// The same as the record's table, its copy and the worksheet write it: the numbers with a zero
// before the point ("拡大縮小( 0.8, 0.8, 0.8)").
std::u16string TableOperationText(const RecordedPosition& position);

// A zero before every decimal point that starts a number (".5" gives "0.5", "-.25" "-0.25",
// "( .8, .8)" "( 0.8, 0.8)"); everything else as it is. The classic windows write numbers as Str
// does, without it; the new ones (the record, the worksheet) write it, as a class reads them.
std::u16string WithLeadingZeros(std::u16string_view text);
// value exactly, with the digits Str shows and a zero before the point, without Str's blank:
// "0.5", "-0.25", "-4.371139E-08", "10".
std::u16string ExactNumber(float value);

using TextRow = std::vector<std::u16string>;

// How many of the oldest positions the record has let go (LessonRecord::kMostPositions): the
// first kept position's number less one; 0 when none went.
int DroppedPositions(const LessonRecord& record);
// Where positions went, the words that say so ("位置 1〜5000 は、記録が 10000 位置を超えたので
//消えました。"); empty where none went.
std::u16string DroppedNote(const LessonRecord& record);
// The 操作 column's heading: 操作, with the note in brackets where positions went.
std::u16string OperationHeader(const LessonRecord& record);

// The step table: 番号, 操作 (OperationHeader), then one column per vertex (A, B, ...) as many as the largest
// position has.
TextRow RecordTableHeader(const LessonRecord& record);
// One row: the number, the operation (TableOperationText) and each vertex as
// "A′(1.00, 0.00, -1.00)".
TextRow RecordTableRow(const RecordedPosition& position, int decimals);
// The cell of one vertex of a row; empty beyond the position's vertices.
std::u16string VertexCellText(const RecordedPosition& position, int vertex, int decimals);
// Every row, for a printout of the table rounded as the window shows it.
std::vector<TextRow> RecordTableRows(const LessonRecord& record, int decimals);
// The exact values of a row, one vertex a line, as Str writes them with a zero before the point:
// "A′( 1, 0,-1)", "A″( 0.5, 3,-0.25)".
std::u16string RecordRowToolTip(const RecordedPosition& position);

// The record as tab-separated text for the clipboard: the CSV's header line, then one line per
// vertex of each position, each line ended by a line feed: number, operation text, the vertex's
// own label (no primes), x, y, z exact as Str writes them without the leading blank. positions
// are the indices of the positions to copy, in the record's order; none (or none in the record)
// copies them all.
std::u16string RecordClipboardText(const LessonRecord& record, const std::vector<int>& positions = {});
// The same as CSV: a header line, fields separated by commas and quoted where needed, CR LF
// line ends. Where positions went, the note (DroppedNote) is the first line, before the header.
std::u16string RecordCsvText(const LessonRecord& record);
// The CSV text as UTF-8 with a byte-order mark, which spreadsheet programs need to read it as
// UTF-8.
std::string RecordCsvBytes(const LessonRecord& record);

// How the record window's copy and CSV write the coordinates: by default rounded to the
// decimals the table shows (what the pupils compare with the table), or exact.
struct RecordNumbers {
    bool exact = false; // ExactNumber: every digit Str shows, with a zero before the point
    int decimals = 2;   // else RoundedNumber to these decimals
};
// The copy (of the positions given, as above) and the CSV as above, with the numbers so and the
// operation as the table writes it (TableOperationText).
std::u16string RecordClipboardText(const LessonRecord& record, RecordNumbers numbers,
                                   const std::vector<int>& positions = {});
std::u16string RecordCsvText(const LessonRecord& record, RecordNumbers numbers);
std::string RecordCsvBytes(const LessonRecord& record, RecordNumbers numbers);
