// SPDX-License-Identifier: GPL-3.0-or-later
// The report panel: how the two canvases are set up, and where the panel's texts stand.
#include "DisplayFixture.h"

#include "core/display/ReportPanel.h"
#include "core/model/Messages.h"
#include "core/model/ReportLines.h"

namespace {

using coretest::Box;
using coretest::InkCount;
using coretest::SameImage;

// Checks the starting look of the report panel and the drawing area, then the places where the
// panel's helpers put text. Expected pictures come from PanelWith, which prints on a fresh panel
// at a given pixel, so a helper passes only if it leaves the same image as that plain print. The
// helpers work through the canvas's own pen: some set it to a grid cell or a line, while
// PrintReport goes on from where the last print left it.
const rt::Rgb kText = rt::kWhite;

class ReportPanelTest : public coretest::DisplayTest {
protected:
    // The panel with text printed with its top-left corner at (x, y).
    rt::Canvas PanelWith(std::u16string_view text, float x, float y) const
    {
        // Starts from a new panel, so a helper that fails to remove older text cannot match this
        // image.
        rt::Canvas panel = NewReportPanel();
        panel.currentX = x;
        panel.currentY = y;
        panel.Print(text);
        return panel;
    }
};

TEST_F(ReportPanelTest, PanelIsBlueWithWhiteText)
{
    EXPECT_EQ(reportPanel.width(), kReportPanelWidth);
    EXPECT_EQ(reportPanel.height(), kReportPanelHeight);
    EXPECT_EQ(kReportPanelWidth, 324);
    EXPECT_EQ(kReportPanelHeight, 73);
    EXPECT_EQ(reportPanel.PixelAt(10, 10), rt::Opaque(0x0000FF));
    EXPECT_EQ(reportPanel.foreColor, kText);
    EXPECT_EQ(reportPanel.font(), (rt::FontDescription{u"ＭＳ ゴシック", 14.25, true}));
    EXPECT_EQ(ReportPanelFont(), reportPanel.font());
    EXPECT_EQ(drawingArea.width(), kDrawingAreaWidth);
    EXPECT_EQ(drawingArea.height(), kDrawingAreaHeight);
    EXPECT_EQ(kDrawingAreaWidth, 323);
    EXPECT_EQ(kDrawingAreaHeight, 299);
    EXPECT_EQ(drawingArea.PixelAt(10, 10), rt::kWhite);
    EXPECT_EQ(drawingArea.foreColor, rt::kBlack);
    EXPECT_EQ(drawingArea.font(), (rt::FontDescription{u"System", 13.5, true}));
    EXPECT_EQ(DrawingAreaFont(), drawingArea.font());
}

TEST_F(ReportPanelTest, TheCanvasesTakeTheWindowColoursOfTheDesktop)
{
    // Set before the two canvases are made, and fresh canvases are used because the fixture's own
    // already have their colours. Entry 5 supplies the window back colour and entry 8 the text
    // colour.
    system[5] = rt::Opaque(0xF0F0E0);
    system[8] = rt::Opaque(0x202030);
    const rt::Canvas area = NewDrawingArea();
    const rt::Canvas panel = NewReportPanel();
    EXPECT_EQ(area.backColor, rt::Opaque(0xF0F0E0));
    EXPECT_EQ(area.PixelAt(0, 0), rt::Opaque(0xF0F0E0));
    EXPECT_EQ(area.foreColor, rt::Opaque(0x202030));
    // The panel stays pure blue; its text is in the window back colour.
    EXPECT_EQ(panel.backColor, rt::Opaque(0x0000FF));
    // Both uses of entry 5 belong together: with a white window colour the panel's text is white,
    // as the test above expects.
    EXPECT_EQ(panel.foreColor, rt::Opaque(0xF0F0E0));
}

TEST_F(ReportPanelTest, PrintOnPanelUsesAnEightBySixteenGrid)
{
    struct Case {
        int column;
        int row;
    };
    for (const Case c : {Case{0, 0}, Case{0, 1}, Case{3, 2}, Case{10, 1}}) {
        rt::Canvas panel = NewReportPanel();
        PrintOnPanel(panel, c.column, c.row, u"三角形");
        // Column 3, row 2 puts the corner at pixel (24, 32).
        EXPECT_TRUE(SameImage(panel, PanelWith(u"三角形", c.column * 8.0f, c.row * 16.0f)));
        EXPECT_EQ(panel.currentX, 0.0f);
        // The next line follows by the font's line height, not by the 16 pixels of a grid row, so
        // plain prints after this one need not stay on the grid.
        EXPECT_EQ(panel.currentY, c.row * 16.0f + static_cast<float>(panel.LineHeight()));
        const coretest::Bounds ink = coretest::InkBounds(panel);
        // Stops here on a blank panel, whose ink bounds would mean nothing.
        ASSERT_FALSE(ink.isNull());
        EXPECT_GE(ink.top, c.row * 16);
        EXPECT_GE(ink.left, c.column * 8);
        EXPECT_LT(ink.top, c.row * 16 + 8);
    }
}

TEST_F(ReportPanelTest, PleaseWaitStandsOnRowOneAlone)
{
    // The yield that shows it is the drawing's (DrawFigure's first step).
    reportPanel.Print(u"前の行");
    // The line printed before must vanish: the result has to equal a fresh panel with the message
    // at y 16.
    ShowPleaseWait(reportPanel);
    EXPECT_TRUE(SameImage(reportPanel, PanelWith(msg::kPleaseWait, 0, 16)));
    EXPECT_EQ(msg::kPleaseWait, u"しばらくお待ちください。");
    // Nothing on row 0.
    EXPECT_EQ(InkCount(reportPanel, Box(0, 0, kReportPanelWidth, 16)), 0);
}

TEST_F(ReportPanelTest, PromptStandsOnTheSecondLine)
{
    reportPanel.Print(u"前の行");
    ShowPrompt(reportPanel, state, msg::kPromptWaypoint);
    // The prompt is placed by the font's line height, while the waiting message above uses the
    // fixed 16-pixel row.
    const int h = reportPanel.LineHeight();
    EXPECT_TRUE(SameImage(reportPanel, PanelWith(u"通過点を指定してください。", 0, static_cast<float>(h))));
    // One empty line and the prompt's own line have been passed, hence two line heights.
    EXPECT_EQ(reportPanel.currentY, static_cast<float>(2 * h));
    EXPECT_EQ(InkCount(reportPanel, Box(0, 0, kReportPanelWidth, h)), 0);
}

TEST_F(ReportPanelTest, ReportLinesStartAtRowZeroOneBelowTheOther)
{
    // Leaves ink and a moved pen behind, so that ClearPanel has both to undo.
    PrintOnPanel(reportPanel, 0, 1, u"しばらく");
    ClearPanel(reportPanel);
    EXPECT_EQ(reportPanel.currentX, 0.0f);
    EXPECT_EQ(reportPanel.currentY, 0.0f);
    EXPECT_EQ(InkCount(reportPanel, coretest::WholeCanvas(reportPanel)), 0);

    PrintReport(reportPanel, RotationReport(state));
    // No position is given: the second report lands below the first only because printing moves
    // the pen to x 0 on the next line. The first in turn needs the pen at the top, where
    // ClearPanel put it.
    PrintReport(reportPanel, ScalingReport(state));
    rt::Canvas expected = PanelWith(RotationReport(state), 0, 0);
    expected.Print(ScalingReport(state));
    EXPECT_TRUE(SameImage(reportPanel, expected));
    const coretest::Bounds ink = coretest::InkBounds(reportPanel);
    EXPECT_LT(ink.top, 8);
    EXPECT_GE(ink.bottom, reportPanel.LineHeight());
}

} // namespace
