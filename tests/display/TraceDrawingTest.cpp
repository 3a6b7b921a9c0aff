// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson record drawn again: a recorded position looks exactly as DrawGraph drew it, the
// trace in colours, and the highlight of one position.
#include "DisplayFixture.h"

#include "display/Axes.h"
#include "display/Projection.h"
#include "display/TraceDrawing.h"
#include "model/LessonRecord.h"

#include <set>

namespace {

class TraceDrawingTest : public DisplayTest {
protected:
    TraceDrawingTest()
    {
        ConfigureCood(redrawn);
        ClearCanvas(program.state, cood);
        ClearCanvas(program.state, redrawn);
    }

    // Draws the figure with DrawGraph and records it.
    void DrawAndRecord()
    {
        DrawGraph(Context());
        record.Append(PositionOf(program.figure));
    }

    QPoint PixelAt(const Vertex& v) const
    {
        const PixelPoint p = Projection::Of(program.state).Pixel(v);
        return Whole(p.x, p.y);
    }

    rt::Surface redrawn;
    LessonRecord record;
};

struct LookCase {
    const char* name;
    int displayMode;
    bool names;
    bool circles;
    const char* wire;
};

void PrintTo(const LookCase& c, std::ostream* os)
{
    *os << c.name;
}

class TraceLooks : public TraceDrawingTest, public ::testing::WithParamInterface<LookCase> {};

TEST_P(TraceLooks, RedrawnPositionsEqualWhatDrawGraphDrew)
{
    const LookCase& c = GetParam();
    program.state.displayMode = static_cast<int16_t>(c.displayMode);
    program.state.showNames = c.names ? kTrue : kFalse;
    circlesOn = c.circles;
    ClearCanvas(program.state, cood);
    // Slot 5 lies beyond the count of 3 and holds an older figure's point: the wire still draws it.
    program.figure.vertices[5] = {-7, -2, 1};
    SetFigure({{-5, -3, 1}, {3, -5, 0}, {6, 4, -2}}, QString::fromLatin1(c.wire));
    DrawAndRecord();
    for (Vertex& v : program.figure.vertices)
        v = {v.x + 1.5f, v.y - 0.5f, v.z};
    DrawAndRecord();

    RedrawTrace(program.state, redrawn, record, c.names, c.circles, false);
    EXPECT_TRUE(SameImage(redrawn, cood));
    EXPECT_EQ(redrawn.currentX, cood.currentX);
    EXPECT_EQ(redrawn.currentY, cood.currentY);
}

INSTANTIATE_TEST_SUITE_P(
    Looks, TraceLooks,
    ::testing::Values(LookCase{"Oblique", 3, false, true, "@A-B-C-A"},
                      LookCase{"ObliqueNamesNoCircles", 3, true, false, "@A-B-C-A"},
                      LookCase{"FlatNamesAndCircles", 2, true, true, "@A-B-C-F"},
                      // Starts with a line from wherever the previous drawing left the pen.
                      LookCase{"LineFromThePreviousPoint", 2, false, false, "-A@B-C D"},
                      LookCase{"PointsOnly", 3, true, true, "@ABCa-b"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TraceDrawingTest, ColouredTraceGivesEachPositionTheNextColourAndPrimes)
{
    program.state.displayMode = 2;
    program.state.showNames = kTrue;
    circlesOn = false;
    ClearCanvas(program.state, cood);
    SetFigure({{-8, -6, 0}, {-2, -6, 0}}, QStringLiteral("@A-B"));
    for (int i = 0; i < kPositionColours + 1; ++i) {
        DrawAndRecord();
        for (Vertex& v : program.figure.vertices)
            v.y += 2;
    }
    RedrawTrace(program.state, redrawn, record, true, false, true);
    for (int i = 0; i < record.size(); ++i) {
        const RecordedPosition& p = record.at(i);
        // Half way along the line of position i, left of the y axis and clear of its names.
        const QPoint a = PixelAt(p.vertices[0]);
        const QPoint b = PixelAt(p.vertices[1]);
        const QPoint middle((a.x() + b.x()) / 2, a.y());
        EXPECT_EQ(redrawn.PixelAt(middle.x(), middle.y()), PositionColour(p.number)) << "position " << p.number;
    }
    EXPECT_EQ(PositionColour(kPositionColours + 1), PositionColour(1));
    // The names carry their primes: position 2 is not drawn with plain names.
    rt::Surface plain;
    ConfigureCood(plain);
    RedrawTrace(program.state, plain, record, true, false, false);
    EXPECT_FALSE(SameImage(plain, redrawn));
    EXPECT_TRUE(SameImage(plain, cood));
}

TEST_F(TraceDrawingTest, PositionColoursAreDistinctAndApartFromTheHighlight)
{
    std::set<QRgb> seen;
    for (int n = 1; n <= kPositionColours; ++n) {
        seen.insert(PositionColour(n).rgb());
        EXPECT_NE(PositionColour(n), HighlightColour());
        EXPECT_NE(PositionColour(n), cood.backColor);
    }
    EXPECT_EQ(seen.size(), static_cast<size_t>(kPositionColours));
}

TEST_F(TraceDrawingTest, HighlightDrawsTheLinesThreePixelsWideAndADiscOnEachVertex)
{
    program.state.displayMode = 2;
    SetFigure({{-8, -6, 0}, {-2, -6, 0}, {-2, -2, 0}}, QStringLiteral("@A-B C-A"));
    DrawAndRecord();
    DrawHighlight(cood, program.state, record.last());
    const QPoint a = PixelAt(program.figure.vertices[0]);
    const QPoint b = PixelAt(program.figure.vertices[1]);
    const QPoint middle((a.x() + b.x()) / 2, a.y());
    for (int dy = -1; dy <= 1; ++dy)
        EXPECT_EQ(cood.PixelAt(middle.x(), middle.y() + dy), HighlightColour()) << dy;
    EXPECT_NE(cood.PixelAt(middle.x(), middle.y() + 2), HighlightColour());
    for (int v = 0; v < 3; ++v) {
        const QPoint at = PixelAt(program.figure.vertices[static_cast<size_t>(v)]);
        EXPECT_EQ(cood.PixelAt(at.x() + 4, at.y()), HighlightColour()) << v;
    }
    // "C" in the blank's pen mode draws no line to it, so B to C stays unhighlighted.
    const QPoint c = PixelAt(program.figure.vertices[2]);
    EXPECT_NE(cood.PixelAt(b.x(), (b.y() + c.y()) / 2), HighlightColour());
}

} // namespace
