// SPDX-License-Identifier: GPL-3.0-or-later
// The record's table on a worksheet: its cells as the 記録 window rounds them, set as large as
// fits, cells carried to a next line, rows left out with a note.
#include "SheetFixture.h"

#include "core/runtime/Text.h"
#include "core/worksheet/PageWriter.h"
#include "core/worksheet/SheetTable.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace coretest;

// Lays a record's table into a box given in millimetres as left, top, width and height, then reads
// back what was placed. Place hands PlaceRecordTable a writer whose measures follow the font size
// and keeps the items with the height it returns. The tests index the texts by order of placement:
// the header cells first, then each row from left to right.
struct Placed {
    std::vector<PageItem> items;
    double height = 0;
    std::vector<PageText> texts() const
    {
        std::vector<PageText> found;
        for (const PageItem& item : items) {
            if (const auto* t = std::get_if<PageText>(&item))
                found.push_back(*t);
        }
        return found;
    }
};

// Decimals sets the digits of the coordinates: 1 gives -5.0 and the default 2 gives -5.00.
Placed Place(const LessonRecord& record, const SheetTableBox& box, int decimals = 2)
{
    Placed placed;
    auto text = NewSizedText();
    PageWriter writer(*text);
    placed.height = PlaceRecordTable(placed.items, writer, record, decimals, box);
    return placed;
}

TEST(SheetTable, RowsAreTheRecordsAsTheWindowRoundsThem)
{
    // Two steps make three positions, so three rows follow the header.
    const Placed table = Place(Triangle(2).record, {12, 100, 186, 80}, 1);
    const std::vector<PageText> texts = table.texts();
    std::vector<std::u16string> words;
    for (const PageText& t : texts)
        words.push_back(t.text);
    const std::vector<std::u16string> expected = {
        u"番号", u"操作", u"A", u"B", u"C",
        u"1", u"読み込み", u"A(-6.0, -5.0, 0.0)", u"B(-2.0, -5.0, 0.0)", u"C(-4.0, -2.0, 0.0)",
        u"2", u"平行移動( 1, 0, 0)", u"A′(-5.0, -5.0, 0.0)", u"B′(-1.0, -5.0, 0.0)", u"C′(-3.0, -2.0, 0.0)",
        u"3", u"平行移動( 1, 0, 0)", u"A″(-4.0, -5.0, 0.0)", u"B″(0.0, -5.0, 0.0)", u"C″(-2.0, -2.0, 0.0)",
    };
    EXPECT_EQ(words, expected);
    // The largest size, header bold, the numbers right-aligned in their column, from the box's
    // top-left corner.
    EXPECT_EQ(texts[0].font, TableFont(9, true));
    // Five header cells come first, which makes texts[5] the number of the first row.
    EXPECT_EQ(texts[5].font, TableFont(9));
    // The box starts at 12, and the text stands 1 mm inside its cell.
    EXPECT_EQ(texts[0].x, 13.0);
    // The number ends 2 mm before the next column's text, which is 1 mm of padding on either side
    // of the column edge.
    EXPECT_NEAR(texts[5].x + texts[5].width, texts[1].x - 2.0, 1e-9);
    EXPECT_GT(table.height, 0);
    EXPECT_LE(table.height, 80);
    // A header row and three rows, one line each.
    const double line = texts[5].y - texts[0].y;
    EXPECT_NEAR(table.height, 4 * line, 1e-9);
}

TEST(SheetTable, CellsThatDoNotFitBesideEachOtherGoOnToTheNextLine)
{
    // Eight vertices, A to H, in a box about half as wide as in the other tests, so that one line
    // cannot hold them.
    const LessonRecord record = Triangle(1, u"立方体", 8).record;
    const Placed table = Place(record, {12, 100, 90, 80});
    const std::vector<PageText> texts = table.texts();
    std::vector<std::u16string> headers;
    for (const PageText& t : texts) {
        // Bold marks the header cells, so the count of columns can be read from them.
        if (t.font.bold)
            headers.push_back(t.text);
    }
    ASSERT_GE(headers.size(), 3u);
    EXPECT_EQ(headers[0], u"番号");
    EXPECT_EQ(headers[1], u"操作");
    // A column that holds several vertices names them all in its heading, joined by a dot.
    EXPECT_EQ(headers[2].substr(0, 2), u"A・");
    const PageText* a = FindText(texts, u"A′(-5.00, -5.00, 0.00)");
    // H is the vertex of index 7, and the one step moves its x from 7 to 8.
    const PageText* last = FindText(texts, u"H′(8.00, 0.50, -0.25)");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(last, nullptr);
    EXPECT_GT(last->y, a->y);
    for (const PageText& t : texts)
        EXPECT_LE(t.x + t.width, 12 + 90 + 1e-9) << std::string(t.text.begin(), t.text.end());
}

TEST(SheetTable, ALongRecordIsSetSmallerAndThenCutWithANote)
{
    // 199 steps and the load make 200 rows, far more than 60 mm can hold even at 6 points.
    const LessonRecord record = Triangle(199).record;
    const Placed table = Place(record, {12, 100, 186, 60});
    const std::vector<PageText> texts = table.texts();
    EXPECT_EQ(texts.back().font, TableFont(6));
    EXPECT_LE(table.height, 60 + 1e-9);
    int rows = 0;
    // Each row has one operation cell, either the load or a translation, so counting those texts
    // counts the rows that were placed.
    for (const PageText& t : texts)
        rows += t.text == u"平行移動( 1, 0, 0)" || t.text == u"読み込み" ? 1 : 0;
    // The note stands last and gives the number of rows left out: with 20 rows placed it would say
    // 180.
    EXPECT_EQ(texts.back().text, u"（ほか" + rt::DecimalText(200 - rows) + u"行）");
    EXPECT_GT(rows, 5);
    EXPECT_LT(rows, 200);

    // A record that fits at a smaller size is set at the largest that fits, and whole.
    const Placed fitting = Place(Triangle(12).record, {12, 100, 186, 60});
    // All twelve translations are there, so no row was dropped to make the table fit.
    const std::vector<PageText> all = fitting.texts();
    EXPECT_EQ(std::count_if(all.begin(), all.end(), [](const PageText& t) { return t.text == u"平行移動( 1, 0, 0)"; }), 12);
    EXPECT_LT(all.front().font.points, 9.0);
    EXPECT_GE(all.front().font.points, 6.0);
    EXPECT_LE(fitting.height, 60 + 1e-9);
}

TEST(SheetTable, AnOperationOfSeveralReportsTakesALineForEach)
{
    LessonRecord record;
    RecordedPosition p;
    p.kind = PositionKind::Continuous;
    // Two reports in one position. The cell writes .8 as 0.8, which is why the search below uses
    // the longer form.
    p.report = {u"回転移動( 0, 0, 1)  30°", u"拡大縮小( .8, .8, .8)"};
    p.vertexCount = 1;
    p.vertices = {{0.5f, 0, 0}};
    p.wire = u"@A";
    record.Append(p);
    record.Seal();
    const std::vector<PageText> texts = Place(record, {12, 100, 186, 60}).texts();
    const PageText* rotation = FindText(texts, u"回転移動( 0, 0, 1)  30°");
    const PageText* scaling = FindText(texts, u"拡大縮小( 0.8, 0.8, 0.8)");
    ASSERT_NE(rotation, nullptr);
    ASSERT_NE(scaling, nullptr);
    EXPECT_EQ(scaling->x, rotation->x);
    EXPECT_GT(scaling->y, rotation->y);
}

TEST(SheetTable, NothingWithoutPositionsOrRoom)
{
    // An empty record places no items at all, not even a header.
    EXPECT_EQ(Place(LessonRecord(), {12, 100, 186, 60}).items.size(), 0u);
    // A box too low and then one too narrow: the height of 0 tells the caller that no space was
    // used.
    EXPECT_EQ(Place(Triangle(2).record, {12, 100, 186, 3}).height, 0.0);
    EXPECT_EQ(Place(Triangle(2).record, {12, 100, 5, 60}).height, 0.0);
}

} // namespace
