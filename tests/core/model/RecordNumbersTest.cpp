// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers as a class reads them: the record's copy and CSV in the table's decimals by default,
// exact one choice away, and a zero before the point in the new windows' texts.
#include "core/model/LessonRecord.h"
#include "core/model/RecordTexts.h"
#include "core/runtime/BasicNumbers.h"
#include "core/runtime/Text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(RecordNumbers, LeadingZerosGoBeforeEveryPointThatStartsANumber)
{
    const std::pair<const char16_t*, const char16_t*> cases[] = {
        {u".5", u"0.5"},
        {u"-.25", u"-0.25"},
        {u" .5", u" 0.5"},
        {u"拡大縮小( .8, .8, .8)", u"拡大縮小( 0.8, 0.8, 0.8)"},
        {u"平行移動(-.5, 1.5, 0)", u"平行移動(-0.5, 1.5, 0)"},
        {u"1.5E-07", u"1.5E-07"},
        {u"10.25", u"10.25"},
        {u"…", u"…"},
        {u"a.b", u"a.b"},
        {u"..5", u"..5"},
        {u".", u"."},
        {u"", u""},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(WithLeadingZeros(text), expected);
}

TEST(RecordNumbers, ExactNumbersAreStrsDigitsWithAZeroBeforeThePoint)
{
    const std::pair<float, const char16_t*> cases[] = {
        {0.5f, u"0.5"},          {-0.25f, u"-0.25"},   {10.0f, u"10"},           {0.0f, u"0"},
        {9.999999f, u"9.999999"}, {-4.371139E-08f, u"-4.371139E-08"}, {1234567.0f, u"1234567"},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(ExactNumber(value), expected) << value;
        // The same digits as the classic number text.
        EXPECT_EQ(WithLeadingZeros(rt::Trimmed(rt::Str(value))), expected);
    }
}

// After three 30° turns a vertex stands at (9.999999, 8.499999): the table shows 10.00 and
// 8.50, and so must what the pupils copy and save.
LessonRecord AfterThreeTurns()
{
    LessonRecord record;
    RecordedPosition p;
    p.kind = PositionKind::Step;
    p.report = {u"拡大縮小( .5, .5, 1)"};
    p.vertexCount = 2;
    p.vertices = {{9.999999f, 8.499999f, 0}, {-0.25f, 0.5f, 0}};
    p.wire = u"@A-B";
    record.Append(p);
    record.Seal();
    return record;
}

TEST(RecordNumbers, CopyAndCsvUseTheTablesDecimalsByDefault)
{
    const LessonRecord record = AfterThreeTurns();
    EXPECT_EQ(RecordTableRows(record, 2)[0][2], u"A(10.00, 8.50, 0.00)");
    EXPECT_EQ(RecordClipboardText(record, RecordNumbers{}),
              u"番号\t操作\t頂点\tx\ty\tz\n"
              u"1\t拡大縮小( 0.5, 0.5, 1)\tA\t10.00\t8.50\t0.00\n"
              u"1\t拡大縮小( 0.5, 0.5, 1)\tB\t-0.25\t0.50\t0.00\n");
    EXPECT_EQ(RecordCsvText(record, RecordNumbers{false, 1}),
              u"番号,操作,頂点,x,y,z\r\n"
              u"1,\"拡大縮小( 0.5, 0.5, 1)\",A,10.0,8.5,0.0\r\n"
              u"1,\"拡大縮小( 0.5, 0.5, 1)\",B,-0.3,0.5,0.0\r\n");
    EXPECT_EQ(RecordCsvBytes(record, RecordNumbers{false, 0}),
              "\xEF\xBB\xBF" + rt::Utf8(u"番号,操作,頂点,x,y,z\r\n"
                                        u"1,\"拡大縮小( 0.5, 0.5, 1)\",A,10,8,0\r\n"
                                        u"1,\"拡大縮小( 0.5, 0.5, 1)\",B,0,1,0\r\n"));
}

TEST(RecordNumbers, ExactValuesAreOneChoiceAwayWithAZeroBeforeThePoint)
{
    const LessonRecord record = AfterThreeTurns();
    EXPECT_EQ(RecordClipboardText(record, RecordNumbers{true, 2}),
              u"番号\t操作\t頂点\tx\ty\tz\n"
              u"1\t拡大縮小( 0.5, 0.5, 1)\tA\t9.999999\t8.499999\t0\n"
              u"1\t拡大縮小( 0.5, 0.5, 1)\tB\t-0.25\t0.5\t0\n");
    EXPECT_EQ(RecordCsvText(record, RecordNumbers{true, 0}),
              u"番号,操作,頂点,x,y,z\r\n"
              u"1,\"拡大縮小( 0.5, 0.5, 1)\",A,9.999999,8.499999,0\r\n"
              u"1,\"拡大縮小( 0.5, 0.5, 1)\",B,-0.25,0.5,0\r\n");
    // The table and the tool tip of the record window write the zero too; the classic copy
    // without a choice keeps Str's digits as they are.
    EXPECT_EQ(RecordTableRows(record, 2)[0][1], u"拡大縮小( 0.5, 0.5, 1)");
    EXPECT_EQ(RecordRowToolTip(record.at(0)), u"A( 9.999999, 8.499999, 0)\nB(-0.25, 0.5, 0)");
    EXPECT_EQ(RecordClipboardText(record),
              u"番号\t操作\t頂点\tx\ty\tz\n"
              u"1\t拡大縮小( .5, .5, 1)\tA\t9.999999\t8.499999\t0\n"
              u"1\t拡大縮小( .5, .5, 1)\tB\t-.25\t.5\t0\n");
}

} // namespace
