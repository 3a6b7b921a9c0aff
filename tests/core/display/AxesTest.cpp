// SPDX-License-Identifier: GPL-3.0-or-later
// The coordinate axes of both views: lines, ticks, labels, pen settings, the one yield.
#include "DisplayFixture.h"

#include "core/display/Axes.h"
#include "core/display/PlanePainter.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using coretest::Box;
using coretest::Bounds;
using coretest::FakeText;
using coretest::InkBounds;
using coretest::InkCount;
using coretest::PixelsOfColour;
using coretest::SameImage;
using coretest::Whole;

// The tests tell the parts of the picture apart by colour alone, so these three palette entries
// must differ from one another.
const rt::Rgb kAxis = rt::PaletteRgb(12);
const rt::Rgb kTick = rt::PaletteRgb(1);
const rt::Rgb kLabel = rt::PaletteRgb(0);

class AxesTest : public coretest::DisplayTest {
protected:
    // The box a label printed at pixel (x, y) may ink.
    static Bounds LabelBox(float x, float y, std::u16string_view text)
    {
        const coretest::Pixel corner = Whole(x, y);
        return Box(corner.x - 1, corner.y - 1, static_cast<int>(FakeText::Width(text)) + 4, FakeText::kLineHeight + 2);
    }

    static bool InAny(const std::vector<Bounds>& boxes, int x, int y)
    {
        for (const Bounds& b : boxes)
            if (b.Contains(x, y))
                return true;
        return false;
    }

    // One unit is 16 pixels and the origin is at (160, 160), so the marks for 5 and -5 belong to
    // columns 240 and 80 and to the same rows. The labels stand slightly beside them.
    static std::vector<Bounds> LabelBoxes2D()
    {
        return {LabelBox(148.8f, 160, u"O"), LabelBox(64, 160, u"-5"), LabelBox(235.2f, 160, u"5"),
                LabelBox(148.8f, 72, u"5"), LabelBox(140.8f, 232, u"-5"), LabelBox(304, 152, u"ｘ"),
                LabelBox(148.8f, 0, u"ｙ")};
    }

    // The oblique view has no -5 labels; in their place come a third 5 and the z, both beside the
    // slanting axis.
    static std::vector<Bounds> LabelBoxes3D()
    {
        return {LabelBox(148.8f, 160, u"O"), LabelBox(235.2f, 160, u"5"), LabelBox(148.8f, 72, u"5"),
                LabelBox(115.2f, 170.24f, u"5"), LabelBox(304, 152, u"ｘ"), LabelBox(148.8f, 0, u"ｙ"),
                LabelBox(44.8f, 206.08f, u"z")};
    }

    // Prints the label alone on a second canvas and asks that each pixel it inks there is inked in
    // the axes picture too. The check goes one way only: extra ink nearby is not noticed.
    void ExpectLabelAt(float x, float y, std::u16string_view label)
    {
        const std::string name = coretest::AsciiName(label);
        rt::Canvas alone = NewDrawingArea();
        alone.currentX = x;
        alone.currentY = y;
        alone.foreColor = kLabel;
        alone.Print(label);
        const Bounds ink = InkBounds(alone);
        // Without any ink the loops below would have nothing to compare and the label would pass
        // unseen.
        ASSERT_FALSE(ink.isNull()) << name;
        // Where the label alone inks in black, the axes picture is black too.
        int black = 0;
        for (int yy = ink.top; yy <= ink.bottom; ++yy)
            for (int xx = ink.left; xx <= ink.right; ++xx)
                if (alone.PixelAt(xx, yy) == kLabel) {
                    ++black;
                    // The ticks are drawn after the labels and may cover them.
                    const rt::Rgb seen = *drawingArea.PixelAt(xx, yy);
                    EXPECT_TRUE(seen == kLabel || seen == kTick) << name << " " << xx << "," << yy;
                }
        EXPECT_GT(black, 3) << name;
    }
};

TEST_F(AxesTest, TwoDimensionalCrossWithItsLabels)
{
    state.displayMode = 2;
    // The odd pen settings and the dot are left there on purpose: the axes must come out solid all
    // the same, the dot must go, and the pen must end in the settings checked below.
    drawingArea.drawStyle = 3;
    drawingArea.drawMode = 7;
    drawingArea.PSet(5, 5);
    DrawAxes(state, drawingArea);

    EXPECT_EQ(drawingArea.PixelAt(5, 5), drawingArea.backColor);
    const auto boxes = LabelBoxes2D();
    for (int y = 0; y < drawingArea.height(); ++y) {
        if (!InAny(boxes, 160, y)) {
            EXPECT_EQ(drawingArea.PixelAt(160, y), kAxis) << "y " << y;
        }
    }
    for (int x = 0; x <= 320; ++x) {
        if (!InAny(boxes, x, 160)) {
            EXPECT_EQ(drawingArea.PixelAt(x, 160), kAxis) << "x " << x;
        }
    }
    // The upper left quarter, without the axes themselves, must hold no axis colour, which rules
    // out a stray or slanted line.
    EXPECT_EQ(PixelsOfColour(drawingArea, kAxis, Box(0, 0, 159, 159)).size(), 0u);
    EXPECT_TRUE(PixelsOfColour(drawingArea, kTick).empty());

    ExpectLabelAt(148.8f, 160, u"O");
    ExpectLabelAt(64, 160, u"-5");
    ExpectLabelAt(235.2f, 160, u"5");
    ExpectLabelAt(148.8f, 72, u"5");
    ExpectLabelAt(140.8f, 232, u"-5");
    ExpectLabelAt(304, 152, u"ｘ");
    ExpectLabelAt(148.8f, 0, u"ｙ");

    EXPECT_EQ(drawingArea.drawStyle, 0);
    EXPECT_EQ(drawingArea.drawMode, 13);
    EXPECT_EQ(drawingArea.foreColor, kLabel);
    // The line end of the last label.
    EXPECT_EQ(drawingArea.currentX, 0.0f);
    EXPECT_EQ(drawingArea.currentY, static_cast<float>(drawingArea.LineHeight()));
}

TEST_F(AxesTest, ThreeDimensionalHalfAxesTicksAndLabels)
{
    ASSERT_EQ(state.displayMode, 3);
    // A style other than 0, so that a line drawn before the pen is reset would show gaps in the
    // checks that follow.
    drawingArea.drawStyle = 2;
    DrawAxes(state, drawingArea);
    const auto boxes = LabelBoxes3D();

    // Positive x and y half-axes only.
    for (int x = 160; x <= 320; ++x) {
        // Column 240 is left out because the tick at 5 crosses the axis there in its own colour;
        // row 80 is left out below for the same reason.
        if (!InAny(boxes, x, 160) && x != 240) {
            EXPECT_EQ(drawingArea.PixelAt(x, 160), kAxis) << "x " << x;
        }
    }
    for (int y = 0; y <= 160; ++y) {
        if (!InAny(boxes, 160, y) && y != 80) {
            EXPECT_EQ(drawingArea.PixelAt(160, y), kAxis) << "y " << y;
        }
    }
    // The negative halves must be empty. Both boxes keep clear of the z axis, which ends at column
    // 32 and goes no lower than row 211.
    EXPECT_TRUE(PixelsOfColour(drawingArea, kAxis, Box(0, 150, 30, 20)).empty());
    EXPECT_TRUE(PixelsOfColour(drawingArea, kAxis, Box(150, 240, 20, 59)).empty());

    // The z axis: one axis pixel in every column from 32 to 160, on the line to (32, 211.2).
    for (int x = 32; x <= 160; ++x) {
        // The axis falls 51.2 rows over 128 columns, or 0.4 per column: at column 128 it is at 160
        // + 32 * 0.4 = 172.8.
        const double exact = 160.0 + (160.0 - x) * 51.2 / 128.0;
        // Three rows around the cut-off value allow the line to round either way, while the count
        // of one still catches gaps and doubled pixels.
        const Bounds column = Box(x, static_cast<int>(exact) - 1, 1, 3);
        if (InAny(boxes, x, static_cast<int>(exact)) || (x >= 125 && x <= 131))
            continue; // under a label, or under the z tick drawn after the axis
        if (x == 160) {
            // The origin: the y axis goes on upwards in this column.
            EXPECT_EQ(PixelsOfColour(drawingArea, kAxis, column),
                      (std::set<coretest::Pixel>{{160, 159}, {160, 160}}));
            continue;
        }
        EXPECT_EQ(PixelsOfColour(drawingArea, kAxis, column).size(), 1u) << "column " << x;
    }

    // Tick marks at 5, in palette colour 1.
    for (int y = 158; y <= 162; ++y)
        EXPECT_EQ(drawingArea.PixelAt(240, y), kTick) << y;
    for (int x = 158; x <= 162; ++x)
        EXPECT_EQ(drawingArea.PixelAt(x, 80), kTick) << x;
    // The z tick is level and seven pixels wide, three on each side of column 128, in row 173
    // because 172.8 is rounded.
    for (int x = 125; x <= 131; ++x)
        EXPECT_EQ(drawingArea.PixelAt(x, 173), kTick) << x;
    EXPECT_NE(drawingArea.PixelAt(124, 173), kTick);
    EXPECT_NE(drawingArea.PixelAt(132, 173), kTick);
    EXPECT_NE(drawingArea.PixelAt(240, 157), kTick);
    EXPECT_NE(drawingArea.PixelAt(240, 163), kTick);
    // The total leaves no room for a tick anywhere else, such as on a negative half-axis.
    EXPECT_EQ(PixelsOfColour(drawingArea, kTick).size(), 5u + 5u + 7u);

    ExpectLabelAt(148.8f, 160, u"O");
    ExpectLabelAt(235.2f, 160, u"5");
    ExpectLabelAt(148.8f, 72, u"5");
    ExpectLabelAt(115.2f, 170.24f, u"5");
    ExpectLabelAt(304, 152, u"ｘ");
    ExpectLabelAt(148.8f, 0, u"ｙ");
    ExpectLabelAt(44.8f, 206.08f, u"z");
    // No "-5" labels in the oblique view.
    EXPECT_EQ(InkCount(drawingArea, Box(64, 160, 20, 18)), 0);

    EXPECT_EQ(drawingArea.drawStyle, 0);
    EXPECT_EQ(drawingArea.drawMode, 13);
    EXPECT_EQ(drawingArea.foreColor, kLabel);
    // The z tick is the last thing drawn, from left to right, so the pen rests on its right end,
    // 128 + 3.
    EXPECT_EQ(drawingArea.currentX, 131.0f);
    EXPECT_EQ(drawingArea.currentY, 173.0f);
}

struct ZTickCase {
    float depthX;
    float depthY;
    int centreX; // the whole pixel nearest to the projection of (0, 0, 5)
    int row;
};

// The expected values follow from x = 160 - 80 / depthX and y = 160 + 80 / depthY, where 80 is 5
// units of 16 pixels. A depth of 32 gives 80 / 32 = 2.5, so 157.5 and 162.5, which become 158 and
// 162.
TEST_F(AxesTest, TheZTickSitsOnTheNearestWholePixelTiesToEven)
{
    const ZTickCase cases[] = {
        {2.5f, 6.25f, 128, 173},  // 128, 172.8: rounded up, not cut
        {32, 32, 158, 162},       // 157.5, 162.5: both ties go to the even pixel
        {-32, 160, 162, 160},     // 162.5, 160.5
        {160, -160, 160, 160},    // 159.5, 159.5
        {-5, -12.8f, 176, 154},   // 176, 153.75
    };
    for (const ZTickCase& c : cases) {
        state.depthX = c.depthX;
        state.depthY = c.depthY;
        DrawAxes3D(state, drawingArea);
        for (int x = c.centreX - 3; x <= c.centreX + 3; ++x)
            EXPECT_EQ(drawingArea.PixelAt(x, c.row), kTick) << c.depthX << " " << x;
        // Together with the loop above, the two neighbours fix the width at exactly seven pixels,
        // so a tick shifted by one fails at one end.
        EXPECT_NE(drawingArea.PixelAt(c.centreX - 4, c.row), kTick) << c.depthX;
        EXPECT_NE(drawingArea.PixelAt(c.centreX + 4, c.row), kTick) << c.depthX;
        EXPECT_EQ(drawingArea.currentX, static_cast<float>(c.centreX + 3)) << c.depthX;
        EXPECT_EQ(drawingArea.currentY, static_cast<float>(c.row)) << c.depthX;
    }
}

TEST_F(AxesTest, OnlyTheThreeDimensionalAxesYield)
{
    // The yield itself is the run's (ClearDrawingArea); the axes say whether there is one.
    const std::pair<int16_t, bool> modes[] = {{3, true}, {2, false}, {1, false}, {0, false}, {4, false}};
    for (const auto& [mode, yields] : modes) {
        state.displayMode = mode;
        EXPECT_EQ(AxesEndWithYield(state), yields) << mode;
    }
}

TEST_F(AxesTest, SwitchingViewsReplacesTheAxes)
{
    // The oblique picture comes first because it has more to leave behind: the slanting axis, the
    // ticks and the z label. The result must equal a canvas that has only seen the flat axes.
    DrawAxes(state, drawingArea);
    state.displayMode = 2;
    DrawAxes(state, drawingArea);
    rt::Canvas flat = NewDrawingArea();
    DrawAxes2D(flat);
    EXPECT_TRUE(SameImage(drawingArea, flat));
}

TEST_F(AxesTest, AnUnknownViewDrawsAndClearsNothing)
{
    state.displayMode = 1;
    drawingArea.PSet(10, 10);
    DrawAxes(state, drawingArea);
    EXPECT_EQ(drawingArea.PixelAt(10, 10), drawingArea.foreColor);
    // The one inked pixel is the dot set above, so nothing was drawn, and the dot's survival shows
    // that nothing was cleared.
    EXPECT_EQ(InkCount(drawingArea, coretest::WholeCanvas(drawingArea)), 1);
}

} // namespace
