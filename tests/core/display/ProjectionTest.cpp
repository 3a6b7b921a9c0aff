// SPDX-License-Identifier: GPL-3.0-or-later
// Figure -> plane -> pixel, and the plane painter's lines and labels.
#include "DisplayFixture.h"

#include "core/display/PlanePainter.h"
#include "core/display/Projection.h"

namespace {

using coretest::DisplayTest;
using coretest::SameImage;

// Pins down the two steps from a figure's vertex to a pixel: a projection onto the drawing plane,
// then a scale and an origin, with pixel y growing downwards. The table of worked points is used
// twice, first through ProjectVertex and later through Projection::Pixel with changed view
// settings. A Projection is built from the program state, so the tests set the mode and view first
// and call Projection::Of afterwards. The painter tests start from plane points and check the
// pixels, the colours and the pen position left on a canvas.
struct ProjectionCase {
    // Mode 3 lets z shift the point on the plane; in mode 2 z has no effect.
    int16_t mode;
    Vertex vertex;
    float px;
    float py;
};

// With the initial settings a plane unit is 16 pixels and the plane's origin is pixel (160, 160).
// In mode 3 one unit of z moves the point by -0.4 in x and -0.16 in y: (1, 1, 2.5) becomes plane
// (0, 0.6), so y is 160 - 16 * 0.6 = 150.4.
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
    // The first end gives 160 - 8 * 16 = 32 and 160 + 3.2 * 16 = 211.2; the second gives 320 and
    // 160.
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
    // 28 modulo 16 is 12, so both canvases must come out the same.
    PlanePainter(with28).DrawWorldLine(-3, 2, 4, -1, 28, 0);
    EXPECT_TRUE(SameImage(with12, with28));
    EXPECT_EQ(with12.PixelAt(112, 128), rt::PaletteRgb(12)); // plane (-3, 2)
    EXPECT_EQ(with12.PixelAt(224, 176), rt::PaletteRgb(12)); // plane (4, -1)
    // The pen ends on the line's second point in pixels, not in plane units.
    EXPECT_EQ(with12.currentX, 224.0f);
    EXPECT_EQ(with12.currentY, 176.0f);
    EXPECT_EQ(with12.drawStyle, 0);

    // The index is rounded to the nearest integer, ties to even: 12.5 is 12, 13.5 is 14.
    rt::Canvas tie = NewDrawingArea();
    PlanePainter(tie).DrawWorldLine(-3, 2, 4, -1, 12.5f, 0);
    EXPECT_EQ(tie.PixelAt(112, 128), rt::PaletteRgb(12));
    // Drawn over the first line on the same canvas, so the pixel must now show the newer colour.
    PlanePainter(tie).DrawWorldLine(-3, 2, 4, -1, 13.5f, 0);
    EXPECT_EQ(tie.PixelAt(112, 128), rt::PaletteRgb(14));
    // The line style stays as set.
    PlanePainter(tie).DrawWorldLine(-3, 2, 4, -1, 12, 2.5f);
    // 2.5 is a tie as well and goes to the even 2, not to 3.
    EXPECT_EQ(tie.drawStyle, 2);
}

TEST_F(DisplayTest, PrintLabelPutsTheTextCornerOnThePlanePointAndKeepsItsColour)
{
    // Plane (-0.7, 5.5) is pixel 160 - 11.2 = 148.8 and 160 - 88 = 72, the corner used for the
    // expected canvas below.
    PlanePainter(drawingArea).PrintLabel(-0.7f, 5.5f, u"5", 3);
    EXPECT_EQ(drawingArea.foreColor, rt::PaletteRgb(3));
    // Printing ends like a line of text: x returns to 0 and y moves down by one line height from
    // the label's corner.
    EXPECT_EQ(drawingArea.currentX, 0.0f);
    EXPECT_EQ(drawingArea.currentY, 72.0f + static_cast<float>(drawingArea.LineHeight()));

    rt::Canvas expected = NewDrawingArea();
    expected.currentX = 148.8f;
    expected.currentY = 72.0f;
    expected.foreColor = rt::PaletteRgb(3);
    expected.Print(u"5");
    EXPECT_TRUE(SameImage(drawingArea, expected));
    const coretest::Bounds ink = coretest::InkBounds(drawingArea);
    // The corner 148.8 rounds to column 149, so no ink may stand to the left of it.
    EXPECT_GE(ink.left, 149);
    EXPECT_GE(ink.top, 72);
}

} // namespace

namespace {

TEST(Projection, TheFrontTopAndSideViewsAndATurnSeeTheFigureFromTheirDirection)
{
    struct Case {
        const char* view;
        ViewProjection projection;
        float yaw, pitch;
        PlanePoint plane;     // of the point (1, 2, 3)
        Direction towards;    // the viewer
    };
    const Case cases[] = {
        {"正面図: x right, y up", ViewProjection::Orthographic, 0, 0, {1, 2}, {0, 0, 1}},
        {"平面図: x right, the front (z) down", ViewProjection::Orthographic, 0, 90, {1, -3}, {0, 1, 0}},
        {"側面図 from the right: the front (z) to the left", ViewProjection::Orthographic, -90, 0, {-3, 2}, {1, 0, 0}},
        {"a half turn: x left, the back seen", ViewProjection::Orthographic, 180, 0, {-1, 2}, {0, 0, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view);
        ProgramState state;
        InitialiseState(state);
        state.view.projection = c.projection;
        TurnTo(state.view, c.yaw, c.pitch);
        const Projection view = Projection::Of(state);
        // Holds for yaw 0 and pitch 0 too, so turned() does not simply mean that an angle differs
        // from zero.
        EXPECT_TRUE(view.turned());
        const PlanePoint p = view.Plane({1, 2, 3});
        // Compared exactly: at quarter and half turns a residue left by a sine or cosine would
        // already fail the zeros of the viewer's direction.
        EXPECT_EQ(p.x, c.plane.x);
        EXPECT_EQ(p.y, c.plane.y);
        const Direction d = view.TowardsViewer();
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(d[static_cast<size_t>(i)], c.towards[static_cast<size_t>(i)]) << i;
    }
}

TEST(Projection, TheClassicSettingsAndTheFlatModeKeepTheClassicNumbers)
{
    ProgramState state;
    InitialiseState(state);
    for (const ProjectionCase& c : kProjections) {
        state.displayMode = c.mode;
        // The state is shared by all cases, so the settings changed at the end of the last round
        // have to be reset here.
        state.view = ViewSettings{};
        const PixelPoint classic = Projection::Of(state).Pixel(c.vertex);
        // A turn does not touch the flat mode; a moved scale and centre move it.
        state.view.yaw = 40;
        const PixelPoint turned = Projection::Of(state).Pixel(c.vertex);
        const bool origin = c.vertex.x == 0 && c.vertex.y == 0 && c.vertex.z == 0;
        // Only mode 3 reacts to the yaw, and even there the figure's origin stays put because the
        // turn goes round it.
        EXPECT_EQ(turned == classic, c.mode != 3 || origin);
        state.view = ViewSettings{};
        state.view.scale = 32;
        state.view.originX = 100;
        const PixelPoint scaled = Projection::Of(state).Pixel(c.vertex);
        const PlanePoint plane = Projection::Of(state).Plane(c.vertex);
        // For (5, 0, 0) the plane x is 5, so the pixel x is 100 + 32 * 5 = 260. The y origin was
        // not changed and is still 160.
        EXPECT_EQ(scaled.x, 100 + 32 * plane.x);
        EXPECT_EQ(scaled.y, 160 - 32 * plane.y);
    }
}

} // namespace
