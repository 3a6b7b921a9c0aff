// SPDX-License-Identifier: GPL-3.0-or-later
// Figure -> plane -> pixel, and the plane painter's lines and labels.
#include "DisplayFixture.h"

#include "core/display/PlanePainter.h"
#include "core/display/Projection.h"

namespace {

using coretest::DisplayTest;
using coretest::SameImage;

struct ProjectionCase {
    int16_t mode;
    Vertex vertex;
    float px;
    float py;
};

const ProjectionCase kProjections[] = {
    {3, {0, 0, 0}, 160.0f, 160.0f},
    {2, {0, 0, 0}, 160.0f, 160.0f},
    {3, {10, 10, 0}, 320.0f, 0.0f},
    {2, {10, 10, 0}, 320.0f, 0.0f},
    {3, {0, 0, 5}, 128.0f, 172.8f},
    {2, {0, 0, 5}, 160.0f, 160.0f},
    {3, {1, 1, 2.5f}, 160.0f, 150.4f},
    {3, {5, 0, 0}, 240.0f, 160.0f},
    {2, {-10, -10, 7}, 0.0f, 320.0f},
};

TEST(Projection, FigurePointsLandOnTheirPixels)
{
    ProgramState state;
    InitialiseState(state);
    for (const ProjectionCase& c : kProjections) {
        state.displayMode = c.mode;
        const PixelPoint at = ProjectVertex(Projection::Of(state), c.vertex);
        const float px = at.x;
        const float py = at.y;
        EXPECT_EQ(px, c.px) << c.vertex.x << "," << c.vertex.y << "," << c.vertex.z << " mode " << c.mode;
        EXPECT_EQ(py, c.py) << c.vertex.x << "," << c.vertex.y << "," << c.vertex.z << " mode " << c.mode;
    }
}

TEST(Projection, ToPixelMapsBothEndsInPlace)
{
    Segment s{-8.0f, -3.2f, 10.0f, 0.0f};
    ToPixel(s);
    EXPECT_EQ(s.x1, 32.0f);
    EXPECT_EQ(s.y1, 211.2f);
    EXPECT_EQ(s.x2, 320.0f);
    EXPECT_EQ(s.y2, 160.0f);
}

TEST_F(DisplayTest, WorldLineColourIndexIsTakenModuloSixteen)
{
    rt::Canvas with12 = NewDrawingArea();
    rt::Canvas with28 = NewDrawingArea();
    PlanePainter(with12).DrawWorldLine(-3, 2, 4, -1, 12, 0);
    PlanePainter(with28).DrawWorldLine(-3, 2, 4, -1, 28, 0);
    EXPECT_TRUE(SameImage(with12, with28));
    EXPECT_EQ(with12.PixelAt(112, 128), rt::PaletteRgb(12)); // plane (-3, 2)
    EXPECT_EQ(with12.PixelAt(224, 176), rt::PaletteRgb(12)); // plane (4, -1)
    EXPECT_EQ(with12.currentX, 224.0f);
    EXPECT_EQ(with12.currentY, 176.0f);
    EXPECT_EQ(with12.drawStyle, 0);

    // The index is rounded to the nearest integer, ties to even: 12.5 is 12, 13.5 is 14.
    rt::Canvas tie = NewDrawingArea();
    PlanePainter(tie).DrawWorldLine(-3, 2, 4, -1, 12.5f, 0);
    EXPECT_EQ(tie.PixelAt(112, 128), rt::PaletteRgb(12));
    PlanePainter(tie).DrawWorldLine(-3, 2, 4, -1, 13.5f, 0);
    EXPECT_EQ(tie.PixelAt(112, 128), rt::PaletteRgb(14));
    // The line style stays as set.
    PlanePainter(tie).DrawWorldLine(-3, 2, 4, -1, 12, 2.5f);
    EXPECT_EQ(tie.drawStyle, 2);
}

TEST_F(DisplayTest, PrintLabelPutsTheTextCornerOnThePlanePointAndKeepsItsColour)
{
    PlanePainter(drawingArea).PrintLabel(-0.7f, 5.5f, u"5", 3);
    EXPECT_EQ(drawingArea.foreColor, rt::PaletteRgb(3));
    EXPECT_EQ(drawingArea.currentX, 0.0f);
    EXPECT_EQ(drawingArea.currentY, 72.0f + static_cast<float>(drawingArea.LineHeight()));

    rt::Canvas expected = NewDrawingArea();
    expected.currentX = 148.8f;
    expected.currentY = 72.0f;
    expected.foreColor = rt::PaletteRgb(3);
    expected.Print(u"5");
    EXPECT_TRUE(SameImage(drawingArea, expected));
    const coretest::Bounds ink = coretest::InkBounds(drawingArea);
    EXPECT_GE(ink.left, 149);
    EXPECT_GE(ink.top, 72);
}

} // namespace
