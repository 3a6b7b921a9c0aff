// SPDX-License-Identifier: GPL-3.0-or-later
// The worksheet's drawings: every position in its own line style and colour, the blank grid's
// axes, the report panel dark on white.
#include "SheetFixture.h"

#include "core/display/TraceDrawing.h"
#include "core/model/RecordTexts.h"
#include "core/worksheet/SheetDrawings.h"

#include <gtest/gtest.h>

namespace {

using namespace coretest;

TEST(SheetDrawings, PositionsTakeTheFiveLineStylesInTurn)
{
    const std::pair<int, int> cases[] = {{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 0}, {12, 1}, {0, 4}};
    for (const auto& [number, style] : cases)
        EXPECT_EQ(PositionLineStyle(number), style) << number;
    EXPECT_EQ(PositionLegendName(1), u"A");
    EXPECT_EQ(PositionLegendName(3), u"A″");
}

TEST(SheetDrawings, TheTraceIsDrawnAgainWithEachPositionsStyleAndColourOverTheAxes)
{
    WorksheetFigure figure = Triangle(6);
    figure.state.showNames = kTrue;
    const rt::DrawingList axes = BlankDrawingArea(figure, NewSizedText());
    const rt::DrawingList drawing = SheetDrawingArea(figure, NewSizedText());
    ASSERT_GT(axes.size(), 0);
    for (int i = 0; i < axes.size(); ++i)
        EXPECT_EQ(drawing.at(i).kind, axes.at(i).kind);
    // Then each position: the point A, three lines, three names, three circles.
    ASSERT_EQ(drawing.size(), axes.size() + 7 * 10);
    for (int number = 1; number <= 7; ++number) {
        const int first = axes.size() + (number - 1) * 10;
        EXPECT_EQ(drawing.at(first).kind, rt::DrawingOp::Kind::Point);
        EXPECT_EQ(drawing.at(first).colour, PositionColour(number));
        for (int line = 1; line <= 3; ++line) {
            const rt::DrawingOp& op = drawing.at(first + line);
            ASSERT_EQ(op.kind, rt::DrawingOp::Kind::Line);
            EXPECT_EQ(op.style, PositionLineStyle(number)) << number;
            EXPECT_EQ(op.colour, PositionColour(number)) << number;
        }
        const rt::DrawingOp& name = drawing.at(first + 4);
        ASSERT_EQ(name.kind, rt::DrawingOp::Kind::Text);
        EXPECT_EQ(drawing.textOf(name).text, PrimedName(0, number));
        EXPECT_EQ(drawing.at(first + 7).kind, rt::DrawingOp::Kind::Disc);
    }
    // Without circles and names: the lines alone.
    figure.state.showNames = kFalse;
    figure.state.showCircles = kFalse;
    EXPECT_EQ(SheetDrawingArea(figure, NewSizedText()).size(), axes.size() + 7 * 4);
}

TEST(SheetDrawings, ThePanelPrintsDarkOnWhiteAndAnEmptyOneShowsTheLastReport)
{
    const WorksheetFigure figure = Triangle(2);
    const rt::DrawingList panel = SheetReportPanel(figure, NewSizedText());
    ASSERT_EQ(panel.size(), 1);
    EXPECT_EQ(panel.textOf(panel.at(0)).text, u"平行移動( 1, 0, 0)");
    EXPECT_EQ(panel.at(0).colour, rt::kBlack);
    EXPECT_EQ(panel.fontOf(panel.at(0)).family, u"ＭＳ ゴシック");

    // The options clear the panel: the record's last report stands in for it.
    WorksheetFigure cleared = figure;
    rt::Canvas empty(NewSizedText());
    ConfigureReportPanel(empty, ScreenColours());
    cleared.panel = empty.State();
    const rt::DrawingList shown = SheetReportPanel(cleared, NewSizedText());
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.textOf(shown.at(0)).text, u"平行移動( 1, 0, 0)");
    EXPECT_EQ(shown.at(0).colour, rt::kBlack);
    EXPECT_EQ(shown.at(0).y1, 0.0f);

    // Nothing reported yet: the figure's name, where a load prints it.
    WorksheetFigure loaded = Triangle(0);
    const rt::DrawingList named = SheetReportPanel(loaded, NewSizedText());
    ASSERT_EQ(named.size(), 1);
    EXPECT_EQ(named.textOf(named.at(0)).text, u"三角形");
    EXPECT_EQ(named.at(0).y1, 16.0f);
}

} // namespace
