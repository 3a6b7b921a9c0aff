// SPDX-License-Identifier: GPL-3.0-or-later
// The coordinate axes of both views: lines, ticks, labels, pen settings, the one yield.
#include "DisplayFixture.h"

#include "display/Axes.h"
#include "display/PlanePainter.h"

#include <QFontMetrics>

namespace {

// Checks the coordinate axes by their pixels: ClearCanvas paints the fixture's cood for the
// current displayMode, and the tests look for the axis, tick and label colours where the geometry
// puts them. Axis pixels under a label's box are left out, since a label may cover them;
// ExpectLabelAt checks the labels themselves against the same text printed alone on a second
// surface. The remaining tests cover the pen state left behind, the yields, a change of view and a
// mode without axes.
const QColor kAxis = rt::PaletteColour(12);
const QColor kTick = rt::PaletteColour(1);
const QColor kLabel = rt::PaletteColour(0);

class AxesTest : public DisplayTest {
protected:
    // The box a label printed at pixel (x, y) may ink.
    QRect LabelBox(float x, float y, const QString& text) const
    {
        // The box comes from the canvas's own font, so it follows the metrics of the machine. It
        // starts one pixel before the rounded corner, at (148, 159) for a label at (148.8, 160),
        // and reaches a little past the advance width.
        const QFontMetrics metrics(cood.font());
        const QPoint corner = Whole(x, y);
        return QRect(corner.x() - 1, corner.y() - 1, metrics.horizontalAdvance(text) + 4, metrics.height() + 2);
    }

    bool InAny(const std::vector<QRect>& boxes, int x, int y) const
    {
        for (const QRect& r : boxes)
            if (r.contains(x, y))
                return true;
        return false;
    }

    std::vector<QRect> LabelBoxes2D() const
    {
        // A unit is 16 pixels and the origin lies at (160, 160), so 5 on the x axis is column 240
        // and its label starts 4.8 pixels to the left, at 235.2.
        return {LabelBox(148.8f, 160, "O"), LabelBox(64, 160, "-5"), LabelBox(235.2f, 160, "5"),
                LabelBox(148.8f, 72, "5"), LabelBox(140.8f, 232, "-5"), LabelBox(304, 152, "ｘ"),
                LabelBox(148.8f, 0, "ｙ")};
    }

    std::vector<QRect> LabelBoxes3D() const
    {
        return {LabelBox(148.8f, 160, "O"), LabelBox(235.2f, 160, "5"), LabelBox(148.8f, 72, "5"),
                LabelBox(115.2f, 170.24f, "5"), LabelBox(304, 152, "ｘ"), LabelBox(148.8f, 0, "ｙ"),
                LabelBox(44.8f, 206.08f, "z")};
    }

    void ExpectLabelAt(float x, float y, const QString& text)
    {
        // A blank surface set up like cood, so that its ink is this label's and nothing else's.
        rt::Surface alone;
        ConfigureCood(alone);
        alone.currentX = x;
        alone.currentY = y;
        alone.foreColor = kLabel;
        alone.Print(text);
        const QRect ink = InkBounds(alone);
        // A fatal failure here leaves only this helper; the calling test goes on with its next
        // label.
        ASSERT_FALSE(ink.isNull()) << text.toStdString();
        // Where the label alone inks in black, the axes picture is black too.
        int black = 0;
        for (int yy = ink.top(); yy <= ink.bottom(); ++yy)
            for (int xx = ink.left(); xx <= ink.right(); ++xx)
                if (alone.PixelAt(xx, yy) == kLabel) {
                    ++black;
                    // The ticks are drawn after the labels and may cover them.
                    const QColor seen = cood.PixelAt(xx, yy);
                    EXPECT_TRUE(seen == kLabel || seen == kTick) << text.toStdString() << " " << xx << "," << yy;
                }
        // Keeps the loop from passing without having compared any real glyph pixels.
        EXPECT_GT(black, 3) << text.toStdString();
    }
};

TEST_F(AxesTest, TwoDimensionalCrossWithItsLabels)
{
    program.state.displayMode = 2;
    // Pen settings unlike the 0 and 13 expected below, so the test shows that drawing the axes
    // sets them.
    cood.drawStyle = 3;
    cood.drawMode = 7;
    // A stray pixel that the clear has to wipe before the axes are drawn.
    cood.PSet(5, 5);
    ClearCanvas(program.state, cood);

    EXPECT_EQ(cood.PixelAt(5, 5), cood.backColor);
    const auto boxes = LabelBoxes2D();
    for (int y = 0; y < cood.size().height(); ++y) {
        if (!InAny(boxes, 160, y)) {
            EXPECT_EQ(cood.PixelAt(160, y), kAxis) << "y " << y;
        }
    }
    for (int x = 0; x <= 320; ++x) {
        if (!InAny(boxes, x, 160)) {
            EXPECT_EQ(cood.PixelAt(x, 160), kAxis) << "x " << x;
        }
    }
    // The rectangle ends at column and row 158, short of both axes, so any axis colour in it would
    // be a stray line.
    EXPECT_EQ(PixelsOfColour(cood, kAxis, QRect(0, 0, 159, 159)).size(), 0u);
    EXPECT_TRUE(PixelsOfColour(cood, kTick).empty());

    ExpectLabelAt(148.8f, 160, "O");
    ExpectLabelAt(64, 160, "-5");
    ExpectLabelAt(235.2f, 160, "5");
    ExpectLabelAt(148.8f, 72, "5");
    ExpectLabelAt(140.8f, 232, "-5");
    ExpectLabelAt(304, 152, "ｘ");
    ExpectLabelAt(148.8f, 0, "ｙ");

    EXPECT_EQ(cood.drawStyle, 0);
    EXPECT_EQ(cood.drawMode, 13);
    EXPECT_EQ(cood.foreColor, kLabel);
    // The line end of the last label.
    EXPECT_EQ(cood.currentX, 0.0f);
    EXPECT_EQ(cood.currentY, static_cast<float>(cood.LineHeight()));
}

TEST_F(AxesTest, ThreeDimensionalHalfAxesTicksAndLabels)
{
    ASSERT_EQ(program.state.displayMode, 3);
    cood.drawStyle = 2;
    ClearCanvas(program.state, cood);
    const auto boxes = LabelBoxes3D();

    // Positive x and y half-axes only.
    for (int x = 160; x <= 320; ++x) {
        // Column 240 is left out because the tick at 5 crosses the axis there.
        if (!InAny(boxes, x, 160) && x != 240) {
            EXPECT_EQ(cood.PixelAt(x, 160), kAxis) << "x " << x;
        }
    }
    for (int y = 0; y <= 160; ++y) {
        if (!InAny(boxes, 160, y) && y != 80) {
            EXPECT_EQ(cood.PixelAt(160, y), kAxis) << "y " << y;
        }
    }
    EXPECT_TRUE(PixelsOfColour(cood, kAxis, QRect(0, 150, 30, 20)).empty());
    EXPECT_TRUE(PixelsOfColour(cood, kAxis, QRect(150, 240, 20, 59)).empty());

    // The z axis: one axis pixel in every column from 32 to 160, on the line to (32, 211.2).
    for (int x = 32; x <= 160; ++x) {
        // The axis drops 0.4 pixels for each column to the left: column 98 gives 184.8, and the
        // three rows 183 to 185 hold both the truncated and the rounded value.
        const double exact = 160.0 + (160.0 - x) * 51.2 / 128.0;
        const QRect column(x, static_cast<int>(exact) - 1, 1, 3);
        if (InAny(boxes, x, static_cast<int>(exact)) || (x >= 125 && x <= 131))
            continue; // under a label, or under the z tick drawn after the axis
        EXPECT_EQ(PixelsOfColour(cood, kAxis, column).size(), 1u) << "column " << x;
    }

    // Tick marks at 5, in palette colour 1.
    for (int y = 158; y <= 162; ++y)
        EXPECT_EQ(cood.PixelAt(240, y), kTick) << y;
    for (int x = 158; x <= 162; ++x)
        EXPECT_EQ(cood.PixelAt(x, 80), kTick) << x;
    for (int x = 125; x <= 131; ++x)
        EXPECT_EQ(cood.PixelAt(x, 173), kTick) << x;
    EXPECT_NE(cood.PixelAt(124, 173), kTick);
    EXPECT_NE(cood.PixelAt(132, 173), kTick);
    EXPECT_NE(cood.PixelAt(240, 157), kTick);
    EXPECT_NE(cood.PixelAt(240, 163), kTick);
    // Counted over the whole canvas, so a tick anywhere else, such as at -5, would fail.
    EXPECT_EQ(PixelsOfColour(cood, kTick).size(), 5u + 5u + 7u);

    ExpectLabelAt(148.8f, 160, "O");
    ExpectLabelAt(235.2f, 160, "5");
    ExpectLabelAt(148.8f, 72, "5");
    ExpectLabelAt(115.2f, 170.24f, "5");
    ExpectLabelAt(304, 152, "ｘ");
    ExpectLabelAt(148.8f, 0, "ｙ");
    ExpectLabelAt(44.8f, 206.08f, "z");
    // No "-5" labels in the oblique view.
    EXPECT_EQ(InkCount(cood, QRect(64, 160, 20, 18)), 0);

    EXPECT_EQ(cood.drawStyle, 0);
    EXPECT_EQ(cood.drawMode, 13);
    EXPECT_EQ(cood.foreColor, kLabel);
    // The z tick is drawn last and leaves the current point at its right end, where a wire that
    // begins with a line starts.
    EXPECT_EQ(cood.currentX, 131.0f);
    EXPECT_EQ(cood.currentY, 173.0f);
}

TEST_F(AxesTest, OnlyTheThreeDimensionalAxesYieldAndOnlyOnce)
{
    int yields = 0;
    YieldObserverScope scope([&] { ++yields; });
    program.state.displayMode = 3;
    ClearCanvas(program.state, cood);
    EXPECT_EQ(yields, 1);
    program.state.displayMode = 2;
    // The count must stay at 1, as the flat view adds no yield.
    ClearCanvas(program.state, cood);
    EXPECT_EQ(yields, 1);
}

TEST_F(AxesTest, SwitchingViewsReplacesTheAxes)
{
    ClearCanvas(program.state, cood);
    program.state.displayMode = 2;
    ClearCanvas(program.state, cood);
    // The reference never held the oblique axes, so equal images mean that nothing of them is left
    // on cood.
    rt::Surface flat;
    ConfigureCood(flat);
    DrawAxes2D(flat);
    EXPECT_TRUE(SameImage(cood, flat));
}

TEST_F(AxesTest, AnUnknownViewDrawsAndClearsNothing)
{
    program.state.displayMode = 1;
    cood.PSet(10, 10);
    ClearCanvas(program.state, cood);
    EXPECT_EQ(cood.PixelAt(10, 10), cood.foreColor);
    // Exactly one inked pixel: the dot survived and no axis was added.
    EXPECT_EQ(InkCount(cood, QRect(QPoint(0, 0), cood.size())), 1);
}

} // namespace
