// SPDX-License-Identifier: GPL-3.0-or-later
// Where the 記録 and 見え方 windows open: beside the main window when the screen has room, else
// over the main window's right part (記録) or its left part (見え方).
#include "windows/BesidePlacement.h"

#include <gtest/gtest.h>

namespace {

TEST(BesidePlacement, BesideWhereTheScreenHasRoomElseTheFallback)
{
    const QRect screen(0, 0, 800, 600);
    // A screen whose available area leaves a panel on the left and a bar at the top.
    const QRect panels(40, 24, 760, 576);
    const QSize size(300, 400);
    const struct {
        const char* what;
        QRect mainFrame;
        QSize size;
        std::optional<QRect> area;
        QPoint screenRight; // BesideFallback::ScreenRight
        QPoint mainLeft;    // BesideFallback::MainLeft
    } cases[] = {
        {"room on the right", {10, 20, 400, 300}, size, screen, {410, 20}, {410, 20}},
        {"just room", {0, 0, 500, 300}, size, screen, {500, 0}, {500, 0}},
        {"one pixel short", {1, 0, 500, 300}, size, screen, {500, 0}, {1, 0}},
        {"main window at the right edge", {450, 50, 340, 300}, size, screen, {500, 50}, {450, 50}},
        {"main window above the area", {10, -30, 400, 300}, size, panels, {410, 24}, {410, 24}},
        {"too low for the window", {10, 500, 400, 90}, size, screen, {410, 200}, {410, 200}},
        {"taller than the area", {10, 100, 400, 300}, {300, 700}, screen, {410, 0}, {410, 0}},
        {"wider than the area", {100, 0, 400, 300}, {900, 300}, screen, {0, 0}, {100, 0}},
        {"no room, main window left of the area", {-100, 0, 850, 300}, size, panels, {500, 24}, {40, 24}},
        {"room, main window left of the area", {-400, 100, 420, 300}, size, panels, {40, 100}, {20, 100}},
        {"no screen", {600, -50, 400, 300}, size, std::nullopt, {1000, -50}, {1000, -50}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(BesidePosition(c.mainFrame, c.size, c.area, BesideFallback::ScreenRight), c.screenRight);
        EXPECT_EQ(BesidePosition(c.mainFrame, c.size, c.area, BesideFallback::MainLeft), c.mainLeft);
    }
}

} // namespace
