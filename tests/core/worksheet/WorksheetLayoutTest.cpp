// SPDX-License-Identifier: GPL-3.0-or-later
// The worksheet's pages: A4 at true size, the header, the pictures at whole millimetres per
// unit, the grid, the panel only when chosen, the blank grid, the legend, the table and the
// answer space, four figures to a page.
#include "SheetFixture.h"

#include "core/display/Projection.h"
#include "core/display/TraceDrawing.h"
#include "core/drawing/Raster.h"
#include "core/worksheet/SheetDrawings.h"
#include "core/worksheet/WorksheetLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using namespace coretest;

// Composes whole worksheets and checks where things land on the page, in millimetres. Figures and
// Options make the input, Compose lays it out with measures that need no real fonts, and the tests
// pick items out of the pages by kind. Pictures keep their size in pixels and carry a scale in
// millimetres per pixel, so positions inside one are multiplied by that scale before they are
// compared. Several tests depend on the order of the items as well as on their places.
constexpr double kMargin = 12.0;

std::vector<WorksheetPage> Compose(const std::vector<WorksheetFigure>& figures, const WorksheetOptions& options)
{
    return ComposeWorksheet(figures, options, NewSizedText());
}

// The switches run landscape, panel, blank grid, grid, so Options(false, false, false, true) is a
// portrait page with the grid alone. The title equals the default name of Triangle, which the
// heading test makes use of.
WorksheetOptions Options(bool landscape = false, bool panel = false, bool blank = false, bool grid = false)
{
    WorksheetOptions options;
    options.title = u"三角形";
    options.landscape = landscape;
    options.panel = panel;
    options.blankGrid = blank;
    options.grid = grid;
    return options;
}

std::vector<WorksheetFigure> Figures(int count, int steps = 2)
{
    std::vector<WorksheetFigure> figures;
    // The letter counts up from the full-width A: the figures are 図形Ａ, 図形Ｂ and so on, each name
    // different from the others and from the title.
    for (int i = 0; i < count; ++i)
        figures.push_back(Triangle(steps, u"図形" + std::u16string(1, static_cast<char16_t>(u'Ａ' + i))));
    return figures;
}

// The drawing areas of a page (323 x 299), in order: each figure's, then its blank grid's.
std::vector<PagePicture> Areas(const WorksheetPage& page)
{
    std::vector<PagePicture> areas;
    for (const PagePicture& picture : ItemsOf<PagePicture>(page)) {
        // The size in pixels tells an area from a report panel, which is 324 wide. An area and its
        // blank grid have the same size, so both are returned.
        if (picture.width == 323 && picture.height == 299)
            areas.push_back(picture);
    }
    return areas;
}

struct Extent {
    // Starts inside out, so that the first Add replaces all four edges.
    double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
    // Takes two opposite corners in either order, so a line may run in any direction.
    void Add(double x1, double y1, double x2, double y2)
    {
        left = std::min({left, x1, x2});
        top = std::min({top, y1, y2});
        right = std::max({right, x1, x2});
        bottom = std::max({bottom, y1, y2});
    }
};

// Where the items of a page reach, the page number below the last margin left out.
Extent ExtentOf(const WorksheetPage& page)
{
    Extent e;
    for (const PageItem& item : page.items) {
        if (const auto* t = std::get_if<PageText>(&item)) {
            // The page number stands below the bottom margin on purpose: on a portrait page, texts
            // from y = 285 down are passed over.
            if (t->y < page.height - kMargin)
                e.Add(t->x, t->y, t->x + t->width, t->y + t->height);
        } else if (const auto* l = std::get_if<PageLine>(&item)) {
            e.Add(l->x1, l->y1, l->x2, l->y2);
        } else if (const auto* b = std::get_if<PageBox>(&item)) {
            e.Add(b->x, b->y, b->x + b->width, b->y + b->height);
        } else if (const auto* p = std::get_if<PagePicture>(&item)) {
            // Width and height are pixels here, unlike those of the other items, and need the
            // scale to become millimetres.
            e.Add(p->x, p->y, p->x + p->width * p->scale, p->y + p->height * p->scale);
        }
    }
    return e;
}

TEST(WorksheetLayout, PagesAreA4AndEverythingStaysWithinTheMargins)
{
    struct Case {
        int figures;
        bool landscape, panel, blank, grid;
        size_t pages;
    };
    // The last column is the page count at four figures to a page, rounded up: 5 figures take 2
    // pages and 9 take 3. No figures still give one page.
    const Case cases[] = {
        {1, false, false, false, false, 1}, {1, true, false, false, false, 1}, {1, false, true, true, true, 1},
        {1, true, true, true, true, 1},     {2, false, true, false, true, 1},  {2, true, false, true, false, 1},
        {3, false, false, true, true, 1},   {4, true, true, true, true, 1},    {5, false, true, true, true, 2},
        {9, true, false, false, true, 3},   {0, false, false, false, false, 1},
    };
    for (const Case& c : cases) {
        const std::vector<WorksheetPage> pages = Compose(Figures(c.figures), Options(c.landscape, c.panel, c.blank, c.grid));
        ASSERT_EQ(pages.size(), c.pages) << c.figures;
        for (const WorksheetPage& page : pages) {
            EXPECT_EQ(page.width, c.landscape ? 297.0 : 210.0);
            EXPECT_EQ(page.height, c.landscape ? 210.0 : 297.0);
            const Extent e = ExtentOf(page);
            // The slack of 1e-9 allows for rounding where positions are sums of scaled sizes.
            EXPECT_GE(e.left, kMargin - 1e-9) << c.figures << " " << c.landscape;
            EXPECT_GE(e.top, kMargin - 1e-9) << c.figures << " " << c.landscape;
            EXPECT_LE(e.right, page.width - kMargin + 1e-9) << c.figures << " " << c.landscape << c.panel << c.blank;
            EXPECT_LE(e.bottom, page.height - kMargin + 1e-9) << c.figures << " " << c.landscape << c.panel << c.blank;
        }
    }
}

TEST(WorksheetLayout, EveryPageHasTheTitleAndANameAndDateLine)
{
    // Five figures fill a second page, which shows that the header is repeated and the pages are
    // numbered.
    const std::vector<WorksheetPage> pages = Compose(Figures(5), Options());
    ASSERT_EQ(pages.size(), 2u);
    for (size_t p = 0; p < pages.size(); ++p) {
        const std::vector<PageText> texts = ItemsOf<PageText>(pages[p]);
        const PageText* title = FindText(texts, u"三角形");
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->x, kMargin);
        EXPECT_EQ(title->y, kMargin);
        EXPECT_TRUE(title->font.bold);
        const PageText* date = FindText(texts, u"日付");
        const PageText* name = FindText(texts, u"名前");
        ASSERT_NE(date, nullptr);
        ASSERT_NE(name, nullptr);
        EXPECT_LT(date->x, name->x);
        EXPECT_GT(date->y, title->y);
        // The line to write the name on ends at the right margin.
        bool ruled = false;
        // The rule is found by its shape: level, ending at 210 - 12 = 198, and starting to the
        // right of the name label.
        for (const PageLine& line : ItemsOf<PageLine>(pages[p]))
            ruled = ruled || (line.y1 == line.y2 && std::abs(line.x2 - (210 - kMargin)) < 1e-9 && line.x1 > name->x);
        EXPECT_TRUE(ruled);
        // Built from one digit, which is enough for these two pages: 1 / 2 and then 2 / 2.
        const std::u16string folio = std::u16string(1, static_cast<char16_t>(u'1' + p)) + u" / 2";
        ASSERT_NE(FindText(texts, folio), nullptr);
        EXPECT_GT(FindText(texts, folio)->y, 297 - kMargin);
    }
    // No title: the name and date line alone.
    WorksheetOptions untitled = Options();
    untitled.title.clear();
    const std::vector<PageText> texts = ItemsOf<PageText>(Compose(Figures(1), untitled)[0]);
    // With no title above it, the line moves up to the top margin.
    EXPECT_EQ(FindText(texts, u"日付")->y, kMargin);
}

TEST(WorksheetLayout, PicturesTakeTheLargestWholeMillimetresPerUnitThatFit)
{
    struct Case {
        int figures;
        bool landscape, panel, blank;
        double unit;
        const char16_t* note;
    };
    // The unit is millimetres per coordinate unit. For one portrait figure with a blank grid, 186
    // mm lie between the margins: at 5 mm the pair would need 2 × 100.9 + 4 = 205.9 mm, while at 4
    // mm it takes 165.5 mm.
    const Case cases[] = {
        {1, false, false, false, 5, u"座標の 1＝5 mm"}, {1, false, true, false, 5, u"座標の 1＝5 mm"},
        {1, false, false, true, 4, u"座標の 1＝4 mm"},  {1, true, false, true, 4, u"座標の 1＝4 mm"},
        {2, true, false, false, 4, u"座標の 1＝4 mm"},  {2, false, false, false, 5, u"座標の 1＝5 mm"},
        {1, true, true, false, 5, u"座標の 1＝5 mm"},   {4, false, false, false, 3, u"座標の 1＝3 mm"},
        {4, false, false, true, 2, u"座標の 1＝2 mm"},
    };
    for (const Case& c : cases) {
        const WorksheetPage page = Compose(Figures(c.figures), Options(c.landscape, c.panel, c.blank))[0];
        const std::vector<PagePicture> areas = Areas(page);
        // A blank grid doubles the areas: the last case has four figures and eight areas.
        ASSERT_EQ(areas.size(), static_cast<size_t>(c.figures * (c.blank ? 2 : 1)));
        for (const PagePicture& area : areas)
            EXPECT_EQ(area.scale, c.unit / kPixelsPerUnit) << c.figures << " " << c.landscape << " " << c.blank;
        EXPECT_EQ(areas[0].x, kMargin);
        const std::vector<std::u16string> texts = TextsOf(page);
        // One note for each figure; a blank grid shares the note of its original.
        EXPECT_EQ(std::count(texts.begin(), texts.end(), c.note), c.figures);
        if (c.blank) {
            // Beside the original, as high, with its axes and no figure.
            EXPECT_EQ(areas[1].y, areas[0].y);
            // A gap of 4 mm lies between the two. At 4 mm to the unit the area is 80.75 mm wide,
            // so the blank one starts at 12 + 80.75 + 4 = 96.75.
            EXPECT_NEAR(areas[1].x, areas[0].x + 323 * areas[0].scale + 4, 1e-9);
            EXPECT_LT(areas[1].drawing.size(), areas[0].drawing.size());
        }
    }
    // With the grid on, a second note gives the size of one grid step, the same 5 mm as the unit.
    WorksheetOptions grid = Options(false, false, false, true);
    const std::vector<std::u16string> texts = TextsOf(Compose(Figures(1), grid)[0]);
    EXPECT_NE(std::find(texts.begin(), texts.end(), u"1目もり＝5 mm"), texts.end());
}

TEST(WorksheetLayout, TheReportPanelIsOnThePageOnlyWhenChosenAndAboveTheArea)
{
    for (const bool panel : {false, true}) {
        const WorksheetPage page = Compose(Figures(1), Options(false, panel))[0];
        int panels = 0;
        for (const PagePicture& picture : ItemsOf<PagePicture>(page)) {
            // Panels are told from areas by their width, 324 pixels against 323.
            if (picture.width != 324)
                continue;
            ++panels;
            ASSERT_TRUE(picture.back.has_value());
            EXPECT_EQ(*picture.back, rt::kWhite);
            EXPECT_EQ(picture.height, 73);
            // The drawing area covers the panel's last row, as in the main window.
            EXPECT_NEAR(Areas(page)[0].y, picture.y + 72 * picture.scale, 1e-9);
        }
        EXPECT_EQ(panels, panel ? 1 : 0);
    }
}

TEST(WorksheetLayout, TheGridRunsThroughTheAxesPixelsEveryUnitUnderTheFigure)
{
    const WorksheetPage page = Compose(Figures(1), Options(false, false, false, true))[0];
    const PagePicture area = Areas(page)[0];
    std::vector<double> columns;
    std::vector<double> rows;
    // Grid lines have to come before the picture among the items, so that the figure is drawn over
    // them. The walk stops at the first area, which keeps the rules of the table and the legend
    // samples out of the count.
    size_t firstArea = 0;
    for (size_t i = 0; i < page.items.size(); ++i) {
        if (const auto* p = std::get_if<PagePicture>(&page.items[i]); p && p->width == 323) {
            firstArea = i;
            break;
        }
        // Grid lines are at most 0.2 mm thick; equal x values mark an upright one.
        if (const auto* line = std::get_if<PageLine>(&page.items[i]); line && line->width <= 0.2) {
            if (line->x1 == line->x2)
                columns.push_back(line->x1);
            else
                rows.push_back(line->y1);
        }
    }
    EXPECT_GT(firstArea, 0u);
    // x from -10 to 10, y from -8 to 10 units: the origin's pixel 160 has its centre at 160.5.
    ASSERT_EQ(columns.size(), 21u);
    ASSERT_EQ(rows.size(), 19u);
    // Columns must come from left to right. k = -10 lies at pixel 0.5 and k = 10 at 320.5, both
    // inside the width of 323.
    for (int k = -10; k <= 10; ++k)
        EXPECT_NEAR(columns[static_cast<size_t>(k + 10)], area.x + (160.5 + 16 * k) * area.scale, 1e-9);
    // Rows run down the page while y runs up, so k = -10 is y = 10 and k = 8 is y = -8, at pixel
    // 288.5. Another row would be at 304.5, past the height of 299.
    for (int k = -10; k <= 8; ++k)
        EXPECT_NEAR(rows[static_cast<size_t>(k + 10)], area.y + (160.5 + 16 * k) * area.scale, 1e-9);
    // No grid unless chosen (the blank grid has one of its own).
    for (const bool blank : {false, true}) {
        const WorksheetPage plain = Compose(Figures(1), Options(false, false, blank, false))[0];
        int gridLines = 0;
        // A length above 50 mm leaves out short upright rules; the blank grid's 21 columns are
        // longer than that even at 4 mm to the unit.
        for (const PageLine& line : ItemsOf<PageLine>(plain))
            gridLines += line.x1 == line.x2 && line.width <= 0.2 && line.y2 - line.y1 > 50 ? 1 : 0;
        EXPECT_EQ(gridLines, blank ? 21 : 0);
    }
}

TEST(WorksheetLayout, LegendNamesEachPositionInItsLineStyleAndColour)
{
    // Five steps make six positions, one more than there are line styles, so the sixth returns to
    // the first style.
    const WorksheetPage page = Compose(Figures(1, 5), Options())[0];
    const PagePicture area = Areas(page)[0];
    const std::vector<PageText> texts = ItemsOf<PageText>(page);
    const char16_t* names[] = {u"A", u"A′", u"A″", u"A‴", u"A⁽⁴⁾", u"A⁽⁵⁾"};
    std::vector<PageLine> samples;
    for (const PageLine& line : ItemsOf<PageLine>(page)) {
        if (line.y1 == line.y2 && std::abs(line.x2 - line.x1 - 12.0) < 1e-9)
            samples.push_back(line);
    }
    ASSERT_EQ(samples.size(), 6u);
    for (int number = 1; number <= 6; ++number) {
        const PageLine& sample = samples[static_cast<size_t>(number - 1)];
        EXPECT_EQ(sample.colour, PositionColour(number));
        std::vector<double> dashes;
        // Dash runs are in pixels, and the picture's scale turns them into millimetres, so a
        // sample shows the same dashes as the lines in the figure.
        for (const int run : rt::DashRuns(PositionLineStyle(number)))
            dashes.push_back(run * area.scale);
        EXPECT_EQ(sample.dashes, dashes) << number;
        // FindText compares whole texts, so A does not match A′.
        const PageText* name = FindText(texts, names[number - 1]);
        ASSERT_NE(name, nullptr) << number;
        EXPECT_GT(name->x, sample.x2);
    }
    // Beside the picture where a portrait page has room.
    EXPECT_GT(samples[0].x1, area.x + 323 * area.scale);
}

TEST(WorksheetLayout, EachFigureHasItsTableAndAnswerSpaceAndFourShareAPage)
{
    // One step each gives every figure two positions, so its table has one cell for A′.
    const std::vector<WorksheetPage> pages = Compose(Figures(5, 1), Options());
    ASSERT_EQ(pages.size(), 2u);
    const std::vector<std::u16string> first = TextsOf(pages[0]);
    const std::vector<std::u16string> second = TextsOf(pages[1]);
    for (const char16_t* heading : {u"図1\u3000図形Ａ", u"図2\u3000図形Ｂ", u"図3\u3000図形Ｃ", u"図4\u3000図形Ｄ"})
        EXPECT_NE(std::find(first.begin(), first.end(), heading), first.end());
    // The numbering runs on across pages: the figure on the second page is 5, not 1.
    EXPECT_NE(std::find(second.begin(), second.end(), u"図5\u3000図形Ｅ"), second.end());
    // Headings, tables and answer spaces are counted by a text that each holds once, so 4 means
    // one for each figure.
    EXPECT_EQ(std::count(first.begin(), first.end(), u"答え"), 4);
    EXPECT_EQ(std::count(first.begin(), first.end(), u"番号"), 4);
    EXPECT_EQ(std::count(first.begin(), first.end(), u"A′(-5.00, -5.00, 0.00)"), 4);
    // Two by two: the second figure beside the first, the third below it.
    const std::vector<PagePicture> areas = Areas(pages[0]);
    ASSERT_EQ(areas.size(), 4u);
    // Figures fill a row before the next one starts: 0 and 1 share a top edge, 0 and 2 a left
    // edge.
    EXPECT_EQ(areas[1].y, areas[0].y);
    EXPECT_GT(areas[1].x, areas[0].x + 323 * areas[0].scale);
    EXPECT_EQ(areas[2].x, areas[0].x);
    EXPECT_GT(areas[2].y, areas[0].y + 299 * areas[0].scale);
    // A single figure named as the title needs no heading of its own.
    const std::vector<std::u16string> single = TextsOf(Compose({Triangle(1)}, Options())[0]);
    // The name appears once, as the title of the page.
    EXPECT_EQ(std::count(single.begin(), single.end(), u"三角形"), 1);
}

TEST(WorksheetLayout, AFigureWithoutPositionsShowsItsDrawingAndNoTable)
{
    WorksheetFigure figure = Triangle(0);
    // Just the record is emptied; the state, panel and area stay as the load left them.
    figure.record = LessonRecord();
    const WorksheetPage page = Compose({figure}, Options())[0];
    const std::vector<std::u16string> texts = TextsOf(page);
    EXPECT_EQ(std::find(texts.begin(), texts.end(), u"番号"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), u"答え"), texts.end());
    ASSERT_EQ(Areas(page).size(), 1u);
    // With no positions to draw from, the picture uses the operations saved in the figure's own
    // area.
    EXPECT_TRUE(Areas(page)[0].drawing.SharesOperationsWith(figure.area.drawing));
}

} // namespace
