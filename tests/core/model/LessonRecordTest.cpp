// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson record: numbering, report lines, snapshots that later appends leave alone, the cap,
// and its texts (names with primes, rounding, table rows, clipboard and CSV).
#include "core/model/LessonRecord.h"
#include "core/model/RecordTexts.h"
#include "core/runtime/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Builds small records by hand and checks how they number their positions, survive being copied,
// drop old positions at the cap and turn into table, clipboard and CSV text. A position is
// appended first and then takes report lines until the record is sealed, so the order Append,
// AddReport, Seal matters. The text tests compare whole strings for the short records, so
// separators, quoting and line ends are checked along with the numbers.
RecordedPosition Position(std::vector<Vertex> vertices, PositionKind kind = PositionKind::Step,
                          std::vector<std::u16string> report = {}, const std::u16string& wire = u"@A-B")
{
    RecordedPosition p;
    p.kind = kind;
    p.report = std::move(report);
    // The count has to be read before the vector is moved on the next line, since a moved-from
    // vector need not keep its size.
    p.vertexCount = static_cast<int>(vertices.size());
    p.vertices = std::move(vertices);
    p.wire = wire;
    return p;
}

// A record of three positions, as a load, a rotation and a translation would leave it.
LessonRecord ThreePositions()
{
    LessonRecord record;
    record.Append(Position({{1, 0, 0}, {0, 0, 3}}, PositionKind::Load));
    // Values with rounding noise, as a 90° turn in singles leaves them: the exact texts show
    // -4.371139E-08, the rounded ones 0.00, and 2.9999998 prints as 3 in both.
    record.Append(Position({{-4.371139E-08f, 1, 0}, {0, 0, 2.9999998f}}));
    record.AddReport(u"回転移動( 0, 0, 1)  90°");
    record.Append(Position({{-4.371139E-08f, 3, -0.5f}, {0, 2, 2.9999998f}}));
    record.AddReport(u"平行移動( 0, 2, 0)");
    record.Seal();
    return record;
}

// The number counts from one, so a vertex carries number - 1 marks: none for 1, up to three primes
// for 4, and from 5 on the count itself in superscript brackets. Vertex 2 at number 11 is
// therefore C with a raised 10.
TEST(PrimedName, CountsPositionsWithPrimesThenSuperscriptNumbers)
{
    struct Case {
        int vertex;
        int number;
        const char16_t* name;
    };
    // Letters follow the character codes past Z without wrapping: 65 + 26 is 91, the opening
    // bracket, and 65 + 44 is 109, a small m.
    const Case cases[] = {
        {0, 1, u"A"},      {0, 2, u"A′"},     {0, 3, u"A″"},      {0, 4, u"A‴"},
        {0, 5, u"A⁽⁴⁾"},   {1, 6, u"B⁽⁵⁾"},   {2, 11, u"C⁽¹⁰⁾"},  {25, 100, u"Z⁽⁹⁹⁾"},
        {26, 2, u"[′"},    {44, 1, u"m"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PrimedName(c.vertex, c.number), c.name) << c.vertex << " " << c.number;
}

// Rounding starts from the number's seven shown digits, not from its binary value. 2.675f is
// stored slightly below 2.675, yet must give 2.68, because the digits a reader sees end in a 5.
TEST(RoundedNumber, RoundsTheShownDigitsHalfAwayFromZero)
{
    struct Case {
        float value;
        int decimals;
        const char16_t* text;
    };
    // The edge cases are a result of zero, which loses its minus sign (-0.004 gives 0.00), and
    // digits beyond the seventh, which become zeros (1234.5678 is shown as 1234.568, so four
    // decimals give 1234.5680). Decimals outside 0 to 4 are brought back into that range: 9 acts
    // as 4 and -3 as 0.
    const Case cases[] = {
        {-0.9999999f, 2, u"-1.00"},       {-4.371139E-08f, 2, u"0.00"},   {-4.371139E-08f, 4, u"0.0000"},
        {2.675f, 2, u"2.68"},             {0.125f, 2, u"0.13"},           {2.5f, 0, u"3"},
        {1.5f, 0, u"2"},                  {-0.5f, 0, u"-1"},              {0.4999f, 0, u"0"},
        {-0.004f, 2, u"0.00"},            {-0.005f, 2, u"-0.01"},         {0.0f, 2, u"0.00"},
        {-0.0f, 1, u"0.0"},               {5e-05f, 4, u"0.0001"},         {4e-05f, 4, u"0.0000"},
        {1234.5678f, 4, u"1234.5680"},    {-3.14159f, 3, u"-3.142"},      {9.96f, 1, u"10.0"},
        {1e7f, 0, u"10000000"},           {12345678.0f, 2, u"12345680.00"}, {0.8f, 2, u"0.80"},
        {7.0f, 9, u"7.0000"},             {7.0f, -3, u"7"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RoundedNumber(c.value, c.decimals), c.text) << c.value << " " << c.decimals;
}

TEST(LessonRecord, NumbersPositionsFromOneAndGivesReportsToTheNewestOnly)
{
    LessonRecord record;
    EXPECT_TRUE(record.isEmpty());
    record.AddReport(u"なし"); // no position yet: nowhere to go
    record.Append(Position({{1, 0, 0}}));
    record.Append(Position({{2, 0, 0}}));
    record.AddReport(u"一");
    record.AddReport(u"二");
    record.Seal();
    record.AddReport(u"封の後"); // sealed: its action has ended
    ASSERT_EQ(record.size(), 2);
    EXPECT_EQ(record.at(0).number, 1);
    EXPECT_EQ(record.at(1).number, 2);
    EXPECT_TRUE(record.at(0).report.empty());
    // Both lines landed on the second position in the order they were added; the one before the
    // first Append and the one after Seal left no trace.
    EXPECT_EQ(record.at(1).report, (std::vector<std::u16string>{u"一", u"二"}));
}

TEST(LessonRecord, CopyIsASnapshotThatLaterChangesLeaveAlone)
{
    LessonRecord record;
    record.Append(Position({{1, 0, 0}}));
    record.Seal();
    // The copy is taken while the record holds one position, and the appends that follow on the
    // original must not show through it.
    const LessonRecord snapshot = record;
    record.Append(Position({{2, 0, 0}}));
    record.AddReport(u"平行移動( 1, 0, 0)");
    record.Seal();
    LessonRecord later = record;
    EXPECT_EQ(snapshot.size(), 1);
    EXPECT_TRUE(snapshot.IsPrefixOf(later));
    EXPECT_FALSE(later.IsPrefixOf(snapshot));
    // The size grows by exactly what the added position takes, measured here with its report line
    // already in place.
    EXPECT_EQ(later.bytes(), snapshot.bytes() + BytesOf(later.at(1)));

    // Going back to the snapshot and going another way keeps the later copy intact.
    LessonRecord other = snapshot;
    // The original has already put its own second position after the snapshot's end. Appending
    // here must not write over that one, or the later copy would show 9 where it had 2.
    other.Append(Position({{9, 9, 9}}));
    other.Seal();
    EXPECT_EQ(other.at(1).vertices[0].x, 9.0f);
    ASSERT_EQ(later.size(), 2);
    EXPECT_EQ(later.at(1).vertices[0].x, 2.0f);
    EXPECT_EQ(later.at(1).report, std::vector<std::u16string>{u"平行移動( 1, 0, 0)"});
    EXPECT_TRUE(snapshot.IsPrefixOf(later));
    // The first position has the same values in both, and still the answer is no: IsPrefixOf tells
    // whether the storage is shared, not whether the contents are equal.
    EXPECT_FALSE(snapshot.IsPrefixOf(other)); // it took a copy of its own
}

// The append that goes over the cap removes half of it from the front. With a cap of 10000, the
// 10001 appends leave 5001 positions, numbered 5001 to 10001, so a number is not an index plus one
// once something was dropped.
TEST(LessonRecord, FullRecordDropsItsOldestHalfAndKeepsTheNumbers)
{
    LessonRecord record;
    for (int i = 0; i < LessonRecord::kMostPositions + 1; ++i)
        record.Append(Position({{static_cast<float>(i), 0, 0}}));
    record.Seal();
    EXPECT_EQ(record.size(), LessonRecord::kMostPositions / 2 + 1);
    EXPECT_EQ(record.at(0).number, LessonRecord::kMostPositions / 2 + 1);
    EXPECT_EQ(record.last().number, LessonRecord::kMostPositions + 1);
    // The x values count from 0 and the numbers from 1, so the last x is one less than the last
    // number.
    EXPECT_EQ(record.last().vertices[0].x, static_cast<float>(LessonRecord::kMostPositions));
}

// Regression: past 10,000 positions the record let its oldest half go without a word. The
// table's heading and the CSV's first line say so; a record that lost nothing reads as before.
TEST(RecordTexts, AFullRecordSaysWhichPositionsWentInTheTableAndTheCsv)
{
    LessonRecord record;
    record.Append(Position({{1, 0, 0}}, PositionKind::Load));
    EXPECT_EQ(DroppedPositions(record), 0);
    EXPECT_EQ(OperationHeader(record), u"操作");
    EXPECT_TRUE(RecordCsvText(record).starts_with(u"番号,操作,頂点,x,y,z\r\n"));
    // With the load before it, this loop makes 10001 positions, one more than the cap, which is
    // just enough to trigger a single drop.
    for (int i = 0; i < LessonRecord::kMostPositions; ++i)
        record.Append(Position({{static_cast<float>(i), 0, 0}}));
    record.Seal();
    const std::u16string note = u"位置 1〜5000 は、記録が 10000 位置を超えたので消えました。";
    EXPECT_EQ(DroppedPositions(record), 5000);
    EXPECT_EQ(DroppedNote(record), note);
    EXPECT_EQ(RecordTableHeader(record)[1], u"操作（" + note + u"）");
    // The note takes a line of its own above the column names, and the first data row starts with
    // 5001, the oldest number left.
    EXPECT_TRUE(RecordCsvText(record).starts_with(note + u"\r\n番号,操作,頂点,x,y,z\r\n5001,"));
}

TEST(LessonRecord, PositionKeepsTheSlotsItsWireDrawsFrom)
{
    FigureStore figure;
    // Every slot gets its own x, so a vertex taken from the wrong slot would show: slot 4 must
    // come back as 104.
    for (int i = 0; i < kVertexSlots; ++i)
        figure.vertices[i] = {100.0f + i, 0, 0};
    figure.vertexCount = 3;
    figure.wire = u"@A-B-C-E";
    const RecordedPosition p = PositionOf(figure);
    EXPECT_EQ(p.vertexCount, 3);
    ASSERT_EQ(p.vertices.size(), 5u); // E is slot 4, beyond the count
    EXPECT_EQ(p.vertices[4].x, 104.0f);
    EXPECT_TRUE(SameDrawing(p, PositionOf(figure)));
    // Slot 4 lies beyond the vertex count of 3, but the wire draws from it, so a change there has
    // to make the drawing a different one.
    figure.vertices[4].x = -0.0f;
    EXPECT_FALSE(SameDrawing(p, PositionOf(figure)));

    // With a count of zero and a wire that names just small letters, no slot is kept.
    figure.vertexCount = 0;
    figure.wire = u"@a-b";
    EXPECT_TRUE(PositionOf(figure).vertices.empty());
}

TEST(RecordTexts, TableRowsRoundAndNameByPosition)
{
    const LessonRecord record = ThreePositions();
    // The column headings carry plain letters, since one column serves all positions; the primes
    // appear in the cells, where the position is known.
    EXPECT_EQ(RecordTableHeader(record), (TextRow{u"番号", u"操作", u"A", u"B"}));
    const std::vector<TextRow> rows = RecordTableRows(record, 2);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], (TextRow{u"1", u"読み込み", u"A(1.00, 0.00, 0.00)", u"B(0.00, 0.00, 3.00)"}));
    EXPECT_EQ(rows[1], (TextRow{u"2", u"回転移動( 0, 0, 1)  90°", u"A′(0.00, 1.00, 0.00)", u"B′(0.00, 0.00, 3.00)"}));
    // With no decimals the half goes away from zero, so z = -0.5 is shown as -1.
    EXPECT_EQ(RecordTableRows(record, 0)[2], (TextRow{u"3", u"平行移動( 0, 2, 0)", u"A″(0, 3, -1)", u"B″(0, 2, 3)"}));
    // The tool tip gives the exact values instead. A number that is not negative keeps a blank
    // where the minus sign would stand, which is why there is no blank before -0.5.
    EXPECT_EQ(RecordRowToolTip(record.at(2)), u"A″(-4.371139E-08, 3,-0.5)\nB″( 0, 2, 3)");
    // Index 2 asks for a third vertex in a position that has two; the cell stays empty.
    EXPECT_EQ(VertexCellText(record.at(0), 2, 2), std::u16string());
}

// The kind supplies the words when a position has no report. A plain step has no word of its own,
// so its text is then empty.
TEST(RecordTexts, OperationNamesWhereNoReportWasPrinted)
{
    const std::pair<PositionKind, const char16_t*> cases[] = {
        {PositionKind::Load, u"読み込み"},   {PositionKind::Display, u"表示"}, {PositionKind::Edit, u"編集"},
        {PositionKind::Reset, u"ﾘｾｯﾄ"},       {PositionKind::Continuous, u"連続変形"}, {PositionKind::Step, u""},
    };
    for (const auto& [kind, text] : cases)
        EXPECT_EQ(OperationText(Position({}, kind)), text);
    // Once there are reports they replace the kind's word, and several are joined by one
    // full-width space.
    EXPECT_EQ(OperationText(Position({}, PositionKind::Continuous,
                                     {u"回転移動( 0, 0, 1)  30°", u"拡大縮小( .8, .8, .8)"})),
              u"回転移動( 0, 0, 1)  30°\u3000拡大縮小( .8, .8, .8)");
}

// Vertex letters have no primes here because the first column already gives the position. Values
// keep the classic digits, so -0.5 is written as -.5, without a zero before the point.
TEST(RecordTexts, ClipboardHasTheCsvHeaderThenOneTabSeparatedLinePerVertexWithExactValues)
{
    const std::u16string expected =
        u"番号\t操作\t頂点\tx\ty\tz\n"
        u"1\t読み込み\tA\t1\t0\t0\n"
        u"1\t読み込み\tB\t0\t0\t3\n"
        u"2\t回転移動( 0, 0, 1)  90°\tA\t-4.371139E-08\t1\t0\n"
        u"2\t回転移動( 0, 0, 1)  90°\tB\t0\t0\t3\n"
        u"3\t平行移動( 0, 2, 0)\tA\t-4.371139E-08\t3\t-.5\n"
        u"3\t平行移動( 0, 2, 0)\tB\t0\t2\t3\n";
    EXPECT_EQ(RecordClipboardText(ThreePositions()), expected);
    EXPECT_EQ(RecordClipboardText(LessonRecord{}), u"番号\t操作\t頂点\tx\ty\tz\n");
}

// The selected rows of the record window, however they were picked: in the record's order, each
// once; indices beyond the record are no positions; none at all copies the whole record.
TEST(RecordTexts, ClipboardTakesTheChosenPositionsInTheRecordsOrder)
{
    const LessonRecord record = ThreePositions();
    const std::u16string header = u"番号\t操作\t頂点\tx\ty\tz\n";
    const std::u16string first = u"1\t読み込み\tA\t1\t0\t0\n1\t読み込み\tB\t0\t0\t3\n";
    const std::u16string third = u"3\t平行移動( 0, 2, 0)\tA\t-4.371139E-08\t3\t-.5\n"
                                 u"3\t平行移動( 0, 2, 0)\tB\t0\t2\t3\n";
    // The choices are indices from zero, not position numbers: 2 picks the position numbered 3.
    // Index 3 is just past the end, and as nothing valid remains, it copies the whole record as an
    // empty choice does.
    const std::pair<std::vector<int>, std::u16string> cases[] = {
        {{2}, header + third},
        {{2, 0}, header + first + third},
        {{0, 2, 2, 0}, header + first + third},
        {{-1, 7, 2}, header + third},
        {{}, RecordClipboardText(record)},
        {{3}, RecordClipboardText(record)},
    };
    for (const auto& [positions, text] : cases)
        EXPECT_EQ(RecordClipboardText(record, positions), text) << positions.size();
}

TEST(RecordTexts, CsvHasAHeaderQuotesFieldsWithCommasAndStartsWithAByteOrderMark)
{
    LessonRecord record;
    record.Append(Position({{1, 0, 0}}, PositionKind::Load));
    record.Append(Position({{-1.5f, 2, 0}}, PositionKind::Step, {u"平行移動(\"x\", 1, 0)"}));
    // The comma in the report makes the field need quotes, and the quotes inside it are doubled;
    // the plain fields stay bare.
    const std::u16string expected =
        u"番号,操作,頂点,x,y,z\r\n"
        u"1,読み込み,A,1,0,0\r\n"
        u"2,\"平行移動(\"\"x\"\", 1, 0)\",A,-1.5,2,0\r\n";
    EXPECT_EQ(RecordCsvText(record), expected);
    // The byte order mark belongs to the bytes alone. The text compared above starts directly with
    // the column names.
    EXPECT_EQ(RecordCsvBytes(record), "\xEF\xBB\xBF" + rt::Utf8(expected));
}

// The bytes the desktop writes into the record's CSV file.
TEST(RecordTexts, CsvBytesOfATranslationRunEndWithTheLastVertex)
{
    LessonRecord record;
    for (int i = 0; i < 3; ++i) {
        RecordedPosition p;
        p.vertexCount = 2;
        p.vertices = {{static_cast<float>(i), 0.5f, -1}, {0, static_cast<float>(i), 2.25f}};
        p.wire = u"@A-B";
        record.Append(p);
        // The report goes to the position just appended, so it has to be added inside the loop,
        // before the next Append.
        record.AddReport(u"平行移動( 1, 0, 0)");
    }
    record.Seal();
    const std::string bytes = RecordCsvBytes(record);
    EXPECT_TRUE(bytes.starts_with("\xEF\xBB\xBF番号,操作,頂点,x,y,z\r\n")) << bytes;
    // The last pass has i = 2, which makes position 3 with B at (0, 2, 2.25). The file ends with a
    // line break after that row.
    EXPECT_TRUE(bytes.ends_with("3,\"平行移動( 1, 0, 0)\",B,0,2,2.25\r\n")) << bytes;
}

} // namespace
