// SPDX-License-Identifier: GPL-3.0-or-later
// DrawGraph: the pen language, names, circles, clearing, the report panel during and after
// drawing, the busy pointer, and drawing while a handler inside a yield changes the figure.
#include "DisplayFixture.h"

#include "display/Axes.h"
#include "display/ReportPanel.h"
#include "model/Messages.h"

#include <QGuiApplication>

namespace {

const QColor kBlack = rt::PaletteColour(0);
const QColor kNameColour = rt::PaletteColour(9);

class FigureDrawingTest : public DisplayTest {
protected:
    FigureDrawingTest()
    {
        // Four vertices away from the axes and the labels; slot 25 ("Z") stays at the origin.
        SetFigure({{-5, -3, 0}, {3, -5, 0}, {6, 4, 0}, {-2, 6, 0}}, QString());
        program.state.showNames = kFalse;
        circlesOn = false;
        ConfigureCood(expected);
        ClearCanvas(program.state, cood);
        ClearCanvas(program.state, expected);
    }

    void ExpectPoint(int vertex)
    {
        const QPointF p = PixelOf(vertex);
        expected.foreColor = kBlack;
        expected.PSet(static_cast<float>(p.x()), static_cast<float>(p.y()));
    }

    void ExpectLine(int from, int to)
    {
        const QPointF a = PixelOf(from);
        const QPointF b = PixelOf(to);
        expected.Line(static_cast<float>(a.x()), static_cast<float>(a.y()), static_cast<float>(b.x()),
                      static_cast<float>(b.y()), kBlack);
    }

    // Of 19 points spread along the straight segment between two vertices, how many have a
    // black pixel at most one pixel away.
    int BlackBetween(int from, int to)
    {
        const QPointF a = PixelOf(from);
        const QPointF b = PixelOf(to);
        int black = 0;
        for (int i = 1; i < 20; ++i) {
            const QPointF p = a + (b - a) * (i / 20.0);
            const QPoint c = Whole(static_cast<float>(p.x()), static_cast<float>(p.y()));
            if (!PixelsOfColour(cood, kBlack, QRect(c.x() - 1, c.y() - 1, 3, 3)).empty())
                ++black;
        }
        return black;
    }

    rt::Surface expected;
};

struct PenCase {
    const char16_t* wire;
    std::vector<int> points;
    std::vector<std::pair<int, int>> lines;
};

const PenCase kPenCases[] = {
    {u"@A-B-C-A", {0}, {{0, 1}, {1, 2}, {2, 0}}},
    {u"A-B-C-A", {0}, {{0, 1}, {1, 2}, {2, 0}}},
    {u"@A-BCD", {0}, {{0, 1}, {1, 2}, {2, 3}}},
    {u"@AB-C", {0, 1}, {{1, 2}}},
    {u"@A-B@C-D", {0, 2}, {{0, 1}, {2, 3}}},
    {u"@A-B C", {0}, {{0, 1}}},
    {u"@a-b", {}, {}},
    {u"@A-\uFF21B", {0}, {}},   // a full-width Ａ is a mode character
    {u"@A-Z", {0}, {{0, 25}}},  // slot 25 lies beyond the figure and holds the origin
    {u"", {}, {}},
    {u"@A-B-C-D-A", {0}, {{0, 1}, {1, 2}, {2, 3}, {3, 0}}},
    {u"@A#-B", {0}, {{0, 1}}},          // the last mode character counts
    {u"@A--B..C-D", {0}, {{0, 1}, {1, 3}}}, // C draws nothing, the current point stays on B
};

TEST_F(FigureDrawingTest, PenLanguageDrawsExactlyTheCommandedPointsAndLines)
{
    for (const PenCase& c : kPenCases) {
        ClearCanvas(program.state, cood);
        ClearCanvas(program.state, expected);
        program.figure.wire = QString::fromUtf16(c.wire);
        DrawGraph(Context());
        for (int p : c.points)
            ExpectPoint(p);
        for (const auto& [from, to] : c.lines)
            ExpectLine(from, to);
        EXPECT_TRUE(SameImage(cood, expected)) << program.figure.wire.toStdString();
    }
}

TEST_F(FigureDrawingTest, PenLanguageSegmentsCheckedPixelByPixel)
{
    program.figure.wire = QStringLiteral("@A-B C");
    DrawGraph(Context());
    EXPECT_EQ(BlackBetween(0, 1), 19);
    EXPECT_EQ(BlackBetween(1, 2), 0);
    const QPointF a = PixelOf(0);
    EXPECT_EQ(cood.PixelAt(static_cast<int>(a.x()), static_cast<int>(a.y())), kBlack);

    ClearCanvas(program.state, cood);
    program.figure.wire = QStringLiteral("@A-B@C-D");
    DrawGraph(Context());
    EXPECT_EQ(BlackBetween(0, 1), 19);
    EXPECT_EQ(BlackBetween(1, 2), 0);
    EXPECT_EQ(BlackBetween(2, 3), 19);
}

TEST_F(FigureDrawingTest, LeadingLineStartsWhereTheAxesLeftTheCurrentPoint)
{
    program.figure.wire = QStringLiteral("-A");
    DrawGraph(Context());
    const QPointF a = PixelOf(0);
    expected.Line(131, 173, static_cast<float>(a.x()), static_cast<float>(a.y()), kBlack);
    EXPECT_TRUE(SameImage(cood, expected));
    EXPECT_EQ(cood.currentX, static_cast<float>(a.x()));
    EXPECT_EQ(cood.currentY, static_cast<float>(a.y()));
}

TEST_F(FigureDrawingTest, ThirtyVertexNamesInColourNineThenForeColourZero)
{
    std::vector<Vertex> grid;
    for (int i = 0; i < 30; ++i)
        program.figure.vertices[static_cast<size_t>(i)] = {static_cast<float>(-9 + 3 * (i % 6)), static_cast<float>(8 - 3 * (i / 6)), 0};
    program.figure.vertexCount = 30;
    program.figure.wire.clear();
    program.state.showNames = kTrue;
    cood.foreColor = rt::PaletteColour(4);
    DrawGraph(Context());

    expected.foreColor = kNameColour;
    for (int i = 0; i < 30; ++i) {
        const QPointF p = PixelOf(i);
        expected.currentX = static_cast<float>(p.x());
        expected.currentY = static_cast<float>(p.y());
        expected.Print(VertexName(i));
    }
    EXPECT_TRUE(SameImage(cood, expected));
    EXPECT_EQ(VertexName(26), QStringLiteral("["));
    EXPECT_EQ(VertexName(29), QStringLiteral("^"));
    // Each letter inks in colour 9 just below and right of its vertex.
    for (int i = 0; i < 30; ++i) {
        const QPoint corner = Whole(static_cast<float>(PixelOf(i).x()), static_cast<float>(PixelOf(i).y()));
        EXPECT_FALSE(PixelsOfColour(cood, kNameColour, QRect(corner, QSize(20, cood.LineHeight()))).empty()) << i;
    }
    EXPECT_EQ(cood.foreColor, kBlack);
}

TEST_F(FigureDrawingTest, CirclesTakeColourIModFifteenAndCoverLineEndsAndLetters)
{
    for (int i = 0; i < 16; ++i)
        program.figure.vertices[static_cast<size_t>(i)] = {static_cast<float>(-8 + 4 * (i % 4)), static_cast<float>(7 - 4 * (i / 4)), 0};
    program.figure.vertexCount = 16;
    program.figure.wire = QStringLiteral("@A-B-F");
    program.state.showNames = kTrue;
    circlesOn = true;
    DrawGraph(Context());
    for (int i = 0; i < 16; ++i) {
        const QPoint c = Whole(static_cast<float>(PixelOf(i).x()), static_cast<float>(PixelOf(i).y()));
        const QColor colour = rt::PaletteColour(i % 15);
        EXPECT_EQ(cood.PixelAt(c.x(), c.y()), colour) << i;         // fill over the line end and letter corner
        EXPECT_EQ(cood.PixelAt(c.x() + 3, c.y()), colour) << i;     // ring
        EXPECT_EQ(cood.PixelAt(c.x() + 1, c.y() + 1), colour) << i; // fill
        EXPECT_NE(cood.PixelAt(c.x() - 3, c.y() - 3), colour) << i; // outside the disc
    }
    EXPECT_EQ(cood.PixelAt(static_cast<int>(PixelOf(15).x()), static_cast<int>(PixelOf(15).y())), kBlack);
    EXPECT_EQ(cood.fillStyle, 0);
}

TEST_F(FigureDrawingTest, EmptyWireStillDrawsNamesAndCircles)
{
    program.figure.wire.clear();
    program.state.showNames = kTrue;
    circlesOn = true;
    DrawGraph(Context());
    for (int i = 0; i < 4; ++i) {
        const QPoint c = Whole(static_cast<float>(PixelOf(i).x()), static_cast<float>(PixelOf(i).y()));
        EXPECT_EQ(cood.PixelAt(c.x(), c.y()), rt::PaletteColour(i)) << i;
        EXPECT_FALSE(PixelsOfColour(cood, kNameColour, QRect(c, QSize(20, 20))).empty()) << i;
    }
    EXPECT_EQ(BlackBetween(0, 1), 0);
}

TEST_F(FigureDrawingTest, NoVerticesDrawsNoNamesOrCirclesButTheWireStillDraws)
{
    program.figure.vertexCount = 0;
    program.figure.wire = QStringLiteral("@A-B");
    program.state.showNames = kTrue;
    circlesOn = true;
    DrawGraph(Context());
    ExpectPoint(0);
    ExpectLine(0, 1);
    EXPECT_TRUE(SameImage(cood, expected));
    EXPECT_TRUE(PixelsOfColour(cood, kNameColour).empty());
}

TEST_F(FigureDrawingTest, ClearPreviousKeepsOnlyTheLastCopy)
{
    program.figure.wire = QStringLiteral("@A-B-C-A");
    auto moveRight = [this] {
        for (int i = 0; i < 4; ++i)
            program.figure.vertices[static_cast<size_t>(i)].x += 1;
    };
    DrawGraph(Context());
    moveRight();
    DrawGraph(Context());
    ExpectPoint(0);
    ExpectLine(0, 1);
    ExpectLine(1, 2);
    ExpectLine(2, 0);
    EXPECT_FALSE(SameImage(cood, expected)); // the first copy is still there

    program.state.clearPrevious = kTrue;
    moveRight();
    cood.PSet(5, 5);
    DrawGraph(Context());
    ClearCanvas(program.state, expected);
    ExpectPoint(0);
    ExpectLine(0, 1);
    ExpectLine(1, 2);
    ExpectLine(2, 0);
    EXPECT_TRUE(SameImage(cood, expected));
}

TEST_F(FigureDrawingTest, PleaseWaitLineOnRowOneWhileDrawingAndAnEmptyPanelAfter)
{
    rt::Surface waitPanel;
    ConfigureShiki(waitPanel);
    PrintShiki(waitPanel, 0, 1, msg::kPleaseWait);
    rt::Surface emptyPanel;
    ConfigureShiki(emptyPanel);

    program.figure.wire = QStringLiteral("@A-B-C");
    shiki.Print(QStringLiteral("平行移動( 1, 0, 0)"));
    int yields = 0;
    int waitShown = 0;
    int busy = 0;
    {
        YieldObserverScope scope([&] {
            ++yields;
            if (SameImage(shiki, waitPanel))
                ++waitShown;
            if (rt::CurrentMousePointer() == rt::PointerBusy && QGuiApplication::overrideCursor())
                ++busy;
        });
        DrawGraph(Context());
    }
    // One yield in the please-wait step, then one for every wire character.
    EXPECT_EQ(yields, 1 + 6);
    EXPECT_EQ(waitShown, 7);
    EXPECT_EQ(busy, 6); // the pointer turns busy right after the please-wait yield
    EXPECT_TRUE(SameImage(shiki, emptyPanel));
    EXPECT_EQ(shiki.currentX, 0.0f);
    EXPECT_EQ(shiki.currentY, 0.0f);
    EXPECT_EQ(rt::CurrentMousePointer(), rt::PointerDefault);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(FigureDrawingTest, WireShortenedInsideAYieldEndsThePenPass)
{
    // "@A-B-C-D-A": after the yield of position 4 (B) the wire is only "@A-B"; positions 5 to 10
    // lie past its end, read as empty and draw nothing.
    program.figure.wire = QStringLiteral("@A-B-C-D-A");
    int yields = 0;
    {
        YieldObserverScope scope([&] {
            if (++yields == 1 + 4)
                program.figure.wire = QStringLiteral("@A-B");
        });
        DrawGraph(Context());
    }
    EXPECT_EQ(yields, 1 + 10); // the length was taken once
    ExpectPoint(0);
    ExpectLine(0, 1);
    EXPECT_TRUE(SameImage(cood, expected));
}

TEST_F(FigureDrawingTest, EveryCharacterIsReadFromTheWireAsItIsNow)
{
    // After position 4 the wire becomes "@A-B@D-C-A": positions 5 to 10 now read "@D-C-A" ...
    // and "@A-B" is lengthened to more than its first length, which is never read.
    program.figure.wire = QStringLiteral("@A-B-C-D-A");
    int yields = 0;
    {
        YieldObserverScope scope([&] {
            if (++yields == 1 + 4)
                program.figure.wire = QStringLiteral("@A-B@D-C-A-B-C");
        });
        DrawGraph(Context());
    }
    EXPECT_EQ(yields, 1 + 10);
    ExpectPoint(0);
    ExpectLine(0, 1);
    ExpectPoint(3);
    ExpectLine(3, 2);
    ExpectLine(2, 0);
    EXPECT_TRUE(SameImage(cood, expected));
}

TEST_F(FigureDrawingTest, DrawingEnteredAgainFromAYieldRunsToItsEndAndTheOuterGoesOn)
{
    program.figure.wire = QStringLiteral("@A-B-C");
    int outerYields = 0;
    int innerYields = 0;
    int deepest = 0;
    bool inner = false;
    std::vector<int> pointerAfterInner;
    bool innerDone = false;
    {
        YieldObserverScope scope([&] {
            deepest = std::max(deepest, rt::YieldDepth());
            if (inner) {
                ++innerYields;
                return;
            }
            ++outerYields;
            if (innerDone)
                pointerAfterInner.push_back(rt::CurrentMousePointer());
            if (outerYields == 1 + 2) {
                // Another click arrives: the figure moves and is drawn again.
                inner = true;
                for (int i = 0; i < 4; ++i)
                    program.figure.vertices[static_cast<size_t>(i)].y += 1;
                DrawGraph(Context());
                inner = false;
                innerDone = true;
            }
        });
        DrawGraph(Context());
    }
    EXPECT_EQ(outerYields, 1 + 6);
    EXPECT_EQ(innerYields, 1 + 6);
    EXPECT_EQ(deepest, 2);
    // The inner drawing set the pointer back although the outer one still ran.
    ASSERT_FALSE(pointerAfterInner.empty());
    for (int p : pointerAfterInner)
        EXPECT_EQ(p, rt::PointerDefault);

    // The outer drawing set point A before the inner one ran, with the old coordinates. The
    // inner drawing put A, A-B and B-C of the moved figure and left the current point on C;
    // the outer one then went on with "-B-C" on the moved figure: C-B and B-C, the same pixels.
    for (int i = 0; i < 4; ++i)
        program.figure.vertices[static_cast<size_t>(i)].y -= 1;
    ExpectPoint(0);
    for (int i = 0; i < 4; ++i)
        program.figure.vertices[static_cast<size_t>(i)].y += 1;
    ExpectPoint(0);
    ExpectLine(0, 1);
    ExpectLine(1, 2);
    EXPECT_TRUE(SameImage(cood, expected));
    EXPECT_TRUE(SameImage(shiki, [] {
        rt::Surface empty;
        ConfigureShiki(empty);
        return empty;
    }()));
}

} // namespace
