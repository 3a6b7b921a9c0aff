// SPDX-License-Identifier: GPL-3.0-or-later
// The geometry of a step on the drawing area: its own colour and line styles, through the view's
// projection, the pen left as it was.
#include "DisplayFixture.h"

#include "core/display/FigureDrawing.h"
#include "core/display/GuideDrawing.h"
#include "core/display/TraceDrawing.h"
#include "core/drawing/Colour.h"

#include <cmath>
#include <set>

namespace {

using coretest::DisplayTest;
using GuideDrawing = DisplayTest;

constexpr int kSolid = 0;
constexpr int kDot = 2;
constexpr int kDashDot = 3;

TEST_F(GuideDrawing, HasAColourNoFigurePositionOrHighlightUses)
{
    std::set<rt::Rgb> others = {FigureLineColour(), VertexNameColour(), HighlightColour()};
    for (int number = 1; number <= 64; ++number)
        others.insert(PositionColour(number));
    for (int i = 0; i < 16; ++i)
        others.insert(rt::PaletteRgb(i));
    EXPECT_EQ(others.count(GuideColour()), 0u);
}

TEST_F(GuideDrawing, LinesAreDashDottedLinksDottedTheArcSolidAndThePenIsKept)
{
    Guide guide;
    guide.centre = Vertex{1, 1, 0};
    guide.line = Guide::Line{{0, 0, 0}, {1, 1, 0}};
    guide.plane = Guide::Plane{{0, 0, 0}, {0, 0, 1}, 2};
    guide.arc = Guide::Arc{{1, 1, 0}, {0, 0, 1}, {2, 1, 0}, 90};
    guide.links = {{Vertex{2, 1, 0}, Vertex{1, 2, 0}}};
    drawingArea.currentX = 17;
    drawingArea.currentY = 23;
    drawingArea.drawStyle = 0;
    const rt::Rgb fore = drawingArea.foreColor;
    DrawGuide(drawingArea, state, guide);
    EXPECT_EQ(drawingArea.currentX, 17);
    EXPECT_EQ(drawingArea.currentY, 23);
    EXPECT_EQ(drawingArea.foreColor, fore);
    EXPECT_EQ(drawingArea.drawStyle, 0);

    const rt::DrawingList& list = drawingArea.drawing();
    std::set<int> lineStyles;
    int dashDotted = 0;
    for (int i = 0; i < list.size(); ++i) {
        const rt::DrawingOp& op = list.at(i);
        EXPECT_EQ(op.colour, GuideColour()) << i;
        if (op.kind == rt::DrawingOp::Kind::Line) {
            lineStyles.insert(op.style);
            dashDotted += op.style == kDashDot ? 1 : 0;
        }
    }
    EXPECT_EQ(lineStyles, (std::set<int>{kSolid, kDot, kDashDot}));
    EXPECT_EQ(dashDotted, 4 + 1); // the square of the plane and the mirror line

    // The link from (2, 1) to (1, 2) is drawn between their pixels in the oblique view.
    const PixelPoint from = Projection::Of(state).Pixel({2, 1, 0});
    const PixelPoint to = Projection::Of(state).Pixel({1, 2, 0});
    bool linked = false;
    for (int i = 0; i < list.size(); ++i) {
        const rt::DrawingOp& op = list.at(i);
        linked = linked || (op.style == kDot && op.x1 == from.x && op.y1 == from.y && op.x2 == to.x && op.y2 == to.y);
    }
    EXPECT_TRUE(linked);
}

// In the front view (正面図) z is seen end on: the link lies at its x and y alone, and an axis
// along z is one pixel.
TEST_F(GuideDrawing, FollowsATurnedView)
{
    state.view.projection = ViewProjection::Orthographic;
    TurnTo(state.view, 0, 0);
    Guide guide;
    guide.line = Guide::Line{{1, 2, 0}, {0, 0, 1}};
    guide.links = {{Vertex{1, 2, 3}, Vertex{2, 1, -3}}};
    DrawGuide(drawingArea, state, guide);

    const rt::DrawingList& list = drawingArea.drawing();
    bool linked = false;
    bool axisEndOn = false;
    for (int i = 0; i < list.size(); ++i) {
        const rt::DrawingOp& op = list.at(i);
        if (op.kind != rt::DrawingOp::Kind::Line)
            continue;
        linked = linked || (op.style == kDot && op.x1 == 176 && op.y1 == 128 && op.x2 == 192 && op.y2 == 144);
        axisEndOn = axisEndOn || (op.style == kDashDot && op.x1 == 176 && op.y1 == 128 && op.x2 == 176 && op.y2 == 128);
    }
    EXPECT_TRUE(linked);
    EXPECT_TRUE(axisEndOn);
}

TEST_F(GuideDrawing, TheArcTurnsThroughItsAngleAboutItsAxis)
{
    const Guide::Arc arc{{1, 1, 0}, {0, 0, 1}, {3, 1, 0}, 90};
    const std::vector<Vertex> points = ArcPoints(arc);
    ASSERT_GE(points.size(), 2u);
    EXPECT_EQ(points.front(), (Vertex{3, 1, 0}));
    EXPECT_NEAR(points.back().x, 1, 1e-6);
    EXPECT_NEAR(points.back().y, 3, 1e-6);
    for (const Vertex& p : points)
        EXPECT_NEAR(std::hypot(p.x - 1.0, p.y - 1.0), 2, 1e-5);
}

} // namespace
