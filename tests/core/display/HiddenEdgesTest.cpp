// SPDX-License-Identifier: GPL-3.0-or-later
// The hidden edges of convex solids: which edges of the catalogue's cube a view hides, which
// figures are no convex solid, and the dashes they are drawn in.
#include "DisplayFixture.h"

#include "core/display/ConvexSolid.h"
#include "core/display/FigureDrawing.h"

#include <set>
#include <string>
#include <utility>

namespace {

using coretest::DisplayTest;

// The catalogue's cube (cube.dat): A to D at z = 0, E to H above them at z = 3.
const Vertex kCube[] = {{1, 1, 0}, {4, 1, 0}, {4, 4, 0}, {1, 4, 0}, {1, 1, 3}, {4, 1, 3}, {4, 4, 3}, {1, 4, 3}};
const std::u16string kCubeWire = u"@A-B-C-D-A-E-F-G-H-E@B-F@C-G@D-H";

using Edge = std::pair<char, char>;

// The edges of the wire (each written in the order of the alphabet) that the view hides.
std::set<Edge> HiddenEdgesIn(const Projection& view)
{
    const std::optional<HiddenEdgeTest> test = HiddenEdgeTest::Of(kCube, kCubeWire, view);
    EXPECT_TRUE(test.has_value());
    std::set<Edge> hidden;
    if (!test)
        return hidden;
    int previous = -1;
    for (const char16_t c : kCubeWire) {
        if (c == u'@') {
            previous = -1;
            continue;
        }
        if (c < u'A' || c > u'Z')
            continue;
        const int slot = c - u'A';
        if (previous >= 0 && test->Hidden(previous, slot))
            hidden.insert(std::minmax(static_cast<char>('A' + previous), static_cast<char>('A' + slot)));
        previous = slot;
    }
    return hidden;
}

Projection ViewOf(ViewProjection projection, float yaw, float pitch)
{
    ProgramState state;
    InitialiseState(state);
    state.view.projection = projection;
    TurnTo(state.view, yaw, pitch);
    return Projection::Of(state);
}

TEST(HiddenEdges, TheCubeHidesTheEdgesOfTheCornerFarthestFromTheViewer)
{
    struct Case {
        const char* view;
        Projection projection;
        std::set<Edge> hidden;
    };
    ProgramState classic;
    InitialiseState(classic);
    const Case cases[] = {
        // Seen from the front, the right and above: the back bottom left corner A is hidden.
        {"the classic oblique view", Projection::Of(classic), {{'A', 'B'}, {'A', 'D'}, {'A', 'E'}}},
        // Turned right by 30 degrees and down by 20: the left, front and top faces are seen,
        // and the back bottom right corner B is hidden.
        {"turned 30 and 20 degrees", ViewOf(ViewProjection::Orthographic, 30, 20), {{'A', 'B'}, {'B', 'C'}, {'B', 'F'}}},
        {"turned back and up", ViewOf(ViewProjection::Orthographic, -150, -20), {{'D', 'H'}, {'E', 'H'}, {'G', 'H'}}},
        // Straight from the front, above or the side, each back edge lies on a face seen edge-on,
        // drawn over by the front one: nothing is dashed.
        {"the front view", ViewOf(ViewProjection::Orthographic, 0, 0), {}},
        {"the top view", ViewOf(ViewProjection::Orthographic, 0, 90), {}},
        {"the side view", ViewOf(ViewProjection::Orthographic, -90, 0), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view);
        EXPECT_EQ(HiddenEdgesIn(c.projection), c.hidden);
    }
}

TEST(HiddenEdges, FiguresThatAreNoConvexSolidHideNothing)
{
    ProgramState state;
    InitialiseState(state);
    const Projection view = Projection::Of(state);
    struct Case {
        const char* what;
        std::vector<Vertex> vertices;
        std::u16string wire;
    };
    const Case cases[] = {
        {"a flat square", {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}}, u"@A-B-C-D-A"},
        {"three points", {{0, 0, 0}, {2, 0, 0}, {0, 2, 1}}, u"@A-B-C-A"},
        {"a point inside the tetrahedron", {{0, 0, 0}, {4, 0, 0}, {0, 4, 0}, {0, 0, 4}, {1, 1, 1}},
         u"@A-B-C-A-D-B@C-D@E-A"},
        {"no letters", {}, u"@"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(HiddenEdgeTest::Of(c.vertices, c.wire, view).has_value());
    }
    // The cube's edges with a slot that is no vertex of it.
    const std::optional<HiddenEdgeTest> cube = HiddenEdgeTest::Of(kCube, kCubeWire, view);
    ASSERT_TRUE(cube.has_value());
    EXPECT_FALSE(cube->Hidden(0, 0));
    EXPECT_FALSE(cube->Hidden(0, 9));
}

TEST(HiddenEdges, AMovedCopyOfTheSolidKeepsItsFacesAndItsHiddenEdges)
{
    ProgramState state;
    InitialiseState(state);
    const Projection view = Projection::Of(state);
    const std::optional<HiddenEdgeTest> first = HiddenEdgeTest::Of(kCube, kCubeWire, view);
    ASSERT_TRUE(first.has_value());
    std::vector<Vertex> moved(std::begin(kCube), std::end(kCube));
    for (Vertex& v : moved)
        v = {v.x - 6, v.y + 2.5f, v.z * 2};
    const ConvexSolid& like = first->solid();
    const std::optional<HiddenEdgeTest> again = HiddenEdgeTest::Of(moved, kCubeWire, view, &like);
    const std::optional<HiddenEdgeTest> afresh = HiddenEdgeTest::Of(moved, kCubeWire, view);
    ASSERT_TRUE(again && afresh);
    for (int a = 0; a < 8; ++a) {
        for (int b = 0; b < 8; ++b)
            EXPECT_EQ(again->Hidden(a, b), afresh->Hidden(a, b)) << a << "-" << b;
    }
    EXPECT_TRUE(again->Hidden(0, 1));
}

class HiddenEdgeDrawing : public DisplayTest {
protected:
    HiddenEdgeDrawing() { SetFigure({kCube[0], kCube[1], kCube[2], kCube[3], kCube[4], kCube[5], kCube[6], kCube[7]}, kCubeWire); }

    rt::Canvas Drawn(HiddenEdges hidden)
    {
        state.view.hiddenEdges = hidden;
        rt::Canvas canvas = NewDrawingArea();
        PenPass pen(figure.wire, figure.vertices);
        const std::optional<HiddenEdgeTest> test = HiddenEdgesOf(state, Projection::Of(state), figure.vertices, figure.wire);
        if (test)
            pen.DashHiddenEdges(&*test);
        while (!pen.done())
            pen.Step(state, canvas, FigureLineColour());
        return canvas;
    }
};

TEST_F(HiddenEdgeDrawing, DashedEdgesLeaveGapsOnTheHiddenEdgesOnlyAndTheClassicViewDrawsSolid)
{
    const rt::Canvas solid = Drawn(HiddenEdges::Solid);
    EXPECT_TRUE(coretest::SameImage(Drawn(HiddenEdges::ByView), solid)); // the classic view by itself
    const rt::Canvas dashed = Drawn(HiddenEdges::Dashed);
    const rt::PixelImage& a = solid.image();
    const rt::PixelImage& b = dashed.image();
    // Each pixel of the dashed drawing is one of the solid drawing; the missing ones lie on the
    // hidden edges AB, AD and AE.
    auto onHiddenEdge = [this](int x, int y) {
        for (const int to : {1, 3, 4}) {
            const PixelPoint p = PixelOf(0);
            const PixelPoint q = PixelOf(to);
            const double dx = q.x - p.x, dy = q.y - p.y;
            const double t = ((x - p.x) * dx + (y - p.y) * dy) / (dx * dx + dy * dy);
            const double ex = p.x + t * dx - x, ey = p.y + t * dy - y;
            if (t >= -0.01 && t <= 1.01 && ex * ex + ey * ey <= 1.0)
                return true;
        }
        return false;
    };
    int gaps = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.Row(y)[x] == b.Row(y)[x])
                continue;
            EXPECT_EQ(b.Row(y)[x], rt::kWhite) << x << "," << y;
            EXPECT_TRUE(onHiddenEdge(x, y)) << x << "," << y;
            ++gaps;
        }
    }
    EXPECT_GT(gaps, 20);
}

} // namespace
