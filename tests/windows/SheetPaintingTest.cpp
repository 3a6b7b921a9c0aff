// SPDX-License-Identifier: GPL-3.0-or-later
// The core's worksheet page painted by the desktop: every item at its place in millimetres, so
// that the printed sheet is at true size, and the whole worksheet composed with the desktop's
// fonts.
#include "core/worksheet/WorksheetPage.h"
#include "windows/SheetPainting.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

// 254 dots to the inch: ten to the millimetre.
constexpr double kTenPerMillimetre = 254.0;

bool Dark(const QImage& image, int x, int y)
{
    return qGray(image.pixel(x, y)) < 128;
}

int DarkIn(const QImage& image, const QRect& box)
{
    int dark = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            dark += Dark(image, x, y);
    return dark;
}

} // namespace

TEST(SheetPainting, EveryItemStandsAtItsMillimetres)
{
    WorksheetPage page;
    // A solid line 100 mm long, 0.5 mm wide, at 20 mm from the top.
    page.items.push_back(PageLine{10, 20, 110, 20, 0.5, rt::kBlack, {}});
    // A dashed one: 2 mm on, 2 mm off.
    page.items.push_back(PageLine{10, 40, 110, 40, 0.5, rt::kBlack, {2.0, 2.0}});
    // A filled box of 30 x 10 mm.
    page.items.push_back(PageBox{120, 10, 30, 10, rt::kBlack, std::nullopt, 0.2});
    // A picture of one line across 100 logical pixels at a quarter of a millimetre each.
    rt::DrawingList drawing;
    rt::DrawingOp line;
    line.colour = rt::kBlack;
    line.x1 = 0;
    line.y1 = 10;
    line.x2 = 99;
    line.y2 = 10;
    drawing.Append(line);
    page.items.push_back(PagePicture{10, 60, 0.25, 100, 20, drawing, std::nullopt});

    const QImage image = SheetImage(page, kTenPerMillimetre);
    ASSERT_EQ(image.size(), QSize(2100, 2970)); // A4 at ten dots to the millimetre
    EXPECT_EQ(image.dotsPerMeterX(), 10000);

    // The solid line: from x = 100 to 1100 dots, rows 198 to 201.
    EXPECT_TRUE(Dark(image, 101, 200) && Dark(image, 600, 200) && Dark(image, 1098, 200));
    EXPECT_FALSE(Dark(image, 97, 200) || Dark(image, 1103, 200) || Dark(image, 600, 194) || Dark(image, 600, 206));
    // The dashes: on from 10 to 12 mm, off from 12 to 14 mm, on again to 16 mm.
    EXPECT_TRUE(Dark(image, 105, 400));
    EXPECT_FALSE(Dark(image, 125, 400));
    EXPECT_TRUE(Dark(image, 155, 400));
    // The box fills 1200..1500 x 100..200 dots.
    EXPECT_EQ(DarkIn(image, QRect(1203, 103, 294, 94)), 294 * 94);
    EXPECT_EQ(DarkIn(image, QRect(1203, 210, 294, 20)), 0);
    // The picture's row 10 (its centre at 10.5 pixels, 2.625 mm) from 60 mm: 626 dots down,
    // across 25 mm from 10 mm.
    EXPECT_TRUE(Dark(image, 110, 626) && Dark(image, 340, 626));
    EXPECT_FALSE(Dark(image, 360, 626) || Dark(image, 200, 640));
}

TEST(SheetPainting, TheWorksheetOfNoFigureIsItsHeaderOnAWhiteSheet)
{
    WorksheetOptions options;
    options.title = u"回転移動の練習";
    for (const bool landscape : {false, true}) {
        SCOPED_TRACE(landscape);
        options.landscape = landscape;
        const std::vector<WorksheetPage> pages = ComposeDesktopWorksheet({}, options);
        ASSERT_EQ(pages.size(), 1u);
        const QImage image = SheetImage(pages.front(), 96.0);
        EXPECT_EQ(image.size(), landscape ? QSize(1123, 794) : QSize(794, 1123));
        // The title in the top margin's corner (12 mm, 45 dots), and nothing in the margins'
        // outer 10 mm.
        EXPECT_GT(DarkIn(image, QRect(45, 45, 200, 30)), 50);
        EXPECT_EQ(DarkIn(image, QRect(0, 0, image.width(), 37)), 0);
        EXPECT_EQ(DarkIn(image, QRect(0, 0, 37, image.height())), 0);
        EXPECT_EQ(DarkIn(image, QRect(0, image.height() - 37, image.width(), 37)), 0);
    }
}
