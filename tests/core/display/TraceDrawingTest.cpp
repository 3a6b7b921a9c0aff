// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson record drawn again: the colours of the positions, a trace drawn over what the
// drawing area shows, and the highlight of one position. (That a redrawn position looks exactly
// as the drawing drew it is a test of the runs: tests/core/actions/TraceRunsTest.cpp.)
#include "DisplayFixture.h"

#include "core/display/Axes.h"
#include "core/display/FigureDrawing.h"
#include "core/display/TraceDrawing.h"
#include "core/model/LessonRecord.h"

#include <set>
#include <string>
#include <vector>

namespace {

using coretest::SameImage;

class TraceDrawingTest : public coretest::DisplayTest {
protected:
    TraceDrawingTest() { DrawAxes(state, drawingArea); }

    // The figure as the record keeps it, numbered after the last position.
    void Record()
    {
        record.Append(PositionOf(figure));
    }

    LessonRecord record;
};

TEST_F(TraceDrawingTest, PositionColoursAreDistinctAndApartFromTheHighlight)
{
    std::set<rt::Rgb> seen;
    for (int n = 1; n <= kPositionColours; ++n) {
        seen.insert(PositionColour(n));
        EXPECT_NE(PositionColour(n), HighlightColour());
        EXPECT_NE(PositionColour(n), drawingArea.backColor);
        // They come round again, also for numbers below 1.
        EXPECT_EQ(PositionColour(n + kPositionColours), PositionColour(n));
        EXPECT_EQ(PositionColour(n - kPositionColours), PositionColour(n));
    }
    EXPECT_EQ(seen.size(), static_cast<size_t>(kPositionColours));
    EXPECT_EQ(PositionColour(1), rt::kBlack);
    EXPECT_EQ(HighlightColour(), rt::Opaque(0xE69F00));
}

TEST_F(TraceDrawingTest, ATraceIsDrawnOverWhatTheAreaShowsPositionAfterPosition)
{
    state.displayMode = 2;
    DrawAxes(state, drawingArea);
    SetFigure({{-8, -6, 0}, {-2, -6, 0}}, u"@A-B");
    Record();
    for (Vertex& v : figure.vertices)
        v.y += 2;
    Record();
    drawingArea.PSet(5, 5);
    const int before = drawingArea.drawing().size();

    DrawTrace(state, drawingArea, record, true, false, true);
    EXPECT_EQ(drawingArea.PixelAt(5, 5), rt::kBlack); // nothing cleared
    std::vector<std::u16string> names;
    const rt::DrawingList& list = drawingArea.drawing();
    for (int i = before; i < list.size(); ++i)
        if (list.at(i).kind == rt::DrawingOp::Kind::Text)
            names.push_back(list.textOf(list.at(i)).text);
    EXPECT_EQ(names, (std::vector<std::u16string>{u"A", u"B", u"A′", u"B′"}));
    for (int i = 0; i < record.size(); ++i) {
        const RecordedPosition& p = record.at(i);
        const PixelPoint from = Projection::Of(state).Pixel(p.vertices[0]);
        const PixelPoint to = Projection::Of(state).Pixel(p.vertices[1]);
        const coretest::Pixel middle = coretest::Whole((from.x + to.x) / 2, from.y);
        EXPECT_EQ(drawingArea.PixelAt(middle.x, middle.y), PositionColour(p.number)) << p.number;
    }
}

TEST_F(TraceDrawingTest, HighlightDrawsTheLinesThreePixelsWideAndADiscOnEachVertex)
{
    state.displayMode = 2;
    DrawAxes(state, drawingArea);
    SetFigure({{-8, -6, 0}, {-2, -6, 0}, {-2, -2, 0}}, u"@A-B C-A");
    Record();
    DrawPosition(drawingArea, state, record.last(), PositionLook{false, true, std::nullopt});
    DrawHighlight(drawingArea, state, record.last());
    const coretest::Pixel a = WholePixelOf(0);
    const coretest::Pixel b = WholePixelOf(1);
    const coretest::Pixel middle{(a.x + b.x) / 2, a.y};
    for (int dy = -1; dy <= 1; ++dy)
        EXPECT_EQ(drawingArea.PixelAt(middle.x, middle.y + dy), HighlightColour()) << dy;
    EXPECT_NE(drawingArea.PixelAt(middle.x, middle.y + 2), HighlightColour());
    for (int v = 0; v < 3; ++v) {
        const coretest::Pixel at = WholePixelOf(v);
        EXPECT_EQ(drawingArea.PixelAt(at.x + 4, at.y), HighlightColour()) << v;
    }
    // "C" in the blank's pen mode draws no line to it, so B to C stays unhighlighted.
    const coretest::Pixel c = WholePixelOf(2);
    EXPECT_NE(drawingArea.PixelAt(b.x, (b.y + c.y) / 2), HighlightColour());
}

} // namespace
