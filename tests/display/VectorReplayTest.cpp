// SPDX-License-Identifier: GPL-3.0-or-later
// A surface's list painted again as vectors: what each operation becomes on a painter, and that
// nothing is painted outside the surface even on a device that does not clip.
#include "core/drawing/Raster.h"
#include "platform/ui/Fonts.h"
#include "support/DesktopCanvas.h"
#include "platform/ui/VectorReplay.h"

#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QTextItem>

#include <gtest/gtest.h>

#include <vector>

namespace {

// What a painter asked its device to draw, in device coordinates (the recorder's painters use
// no transform).
struct Drawn {
    // Polygons are recorded as Path too, since the tests look only at the bounds of either.
    enum class Kind { Line, Rect, Ellipse, Path, Text, Image };
    Kind kind;
    // For a Text only x() and y() count: they are the start of its baseline, and the size is left
    // invalid. For an Image it is the target rectangle.
    QRectF rect;     // Rect, Ellipse; the bounds of a Path
    QLineF line;     // Line
    QString text;    // Text
    QPen pen;
    QBrush brush;
};

// Paints nothing and keeps a record of each drawing call with the pen and brush then in force.
// QPainter reports state changes through updateState before the call they apply to, so the last
// values seen belong to the next record. Claiming all features keeps QPainter from emulating some
// of them and sending other shapes than the replay asked for.
class RecordingEngine : public QPaintEngine {
public:
    RecordingEngine() : QPaintEngine(AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& state) override
    {
        // Only the parts flagged as dirty are taken over; a pen set earlier stays in force when
        // just the brush changes.
        if (state.state() & DirtyPen)
            pen_ = state.pen();
        if (state.state() & DirtyBrush)
            brush_ = state.brush();
    }
    void drawLines(const QLineF* lines, int count) override
    {
        // One record for each line of a batch, so that a test can count lines however the painter
        // groups them.
        for (int i = 0; i < count; ++i)
            Add(Drawn::Kind::Line, {}, lines[i]);
    }
    void drawRects(const QRectF* rects, int count) override
    {
        for (int i = 0; i < count; ++i)
            Add(Drawn::Kind::Rect, rects[i]);
    }
    void drawEllipse(const QRectF& rect) override { Add(Drawn::Kind::Ellipse, rect); }
    void drawPath(const QPainterPath& path) override { Add(Drawn::Kind::Path, path.boundingRect()); }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode) override
    {
        QPolygonF polygon;
        for (int i = 0; i < count; ++i)
            polygon << points[i];
        Add(Drawn::Kind::Path, polygon.boundingRect());
    }
    void drawTextItem(const QPointF& at, const QTextItem& item) override
    {
        // The point Qt passes is on the baseline, not the top left corner of the text.
        Drawn drawn{Drawn::Kind::Text, QRectF(at, QSizeF()), {}, item.text(), pen_, brush_};
        drawn_.push_back(drawn);
    }
    void drawPixmap(const QRectF& r, const QPixmap&, const QRectF&) override { Add(Drawn::Kind::Image, r); }
    void drawImage(const QRectF& r, const QImage&, const QRectF&, Qt::ImageConversionFlags) override
    {
        Add(Drawn::Kind::Image, r);
    }
    Type type() const override { return User; }

    std::vector<Drawn> drawn_;

private:
    void Add(Drawn::Kind kind, const QRectF& rect = {}, const QLineF& line = {})
    {
        drawn_.push_back({kind, rect, line, {}, pen_, brush_});
    }
    QPen pen_;
    QBrush brush_;
};

// A device whose only purpose is to lead a QPainter to the recording engine. The engine belongs to
// the device, so the records have to be copied out before the recorder goes away.
class Recorder : public QPaintDevice {
public:
    QPaintEngine* paintEngine() const override { return &engine_; }
    std::vector<Drawn>& drawn() { return engine_.drawn_; }

protected:
    // The device is far larger than the surface of 40 by 30 and has a pixel ratio of 1, so
    // recorded coordinates are surface pixels.
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return 1000;
        case PdmHeight: return 1000;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 96;
        case PdmDepth: return 32;
        case PdmDevicePixelRatio: return 1;
        // Qt divides this value by the same scale to get the ratio, so the scale itself stands for
        // 1. The default of 1000 would give a ratio close to zero.
        case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
        default: return 1000;
        }
    }

private:
    // Mutable because paintEngine() is const but has to return a pointer through which the painter
    // can change the engine.
    mutable RecordingEngine engine_;
};

constexpr QSize kSize(40, 30);

class VectorReplayTest : public ::testing::Test {
protected:
    VectorReplayTest() : surface(desktop::NewCanvas(kSize))
    {
        surface.backColor = rt::kWhite;
        surface.SetFont(rt::FontDescription{u"System", 13.5, true});
        // Cls comes after the back colour is set, because it fills with the colour in force at
        // that moment.
        surface.Cls();
    }

    // What the replay draws, past the back colour that comes first.
    std::vector<Drawn> Replayed()
    {
        Recorder recorder;
        {
            // The inner block ends the painter before the records are read and before the recorder
            // is destroyed.
            QPainter painter(&recorder);
            rt::ReplayAsVectors(painter, surface.drawing(), desktop::SizeOf(surface), surface.backColor);
        }
        std::vector<Drawn> drawn = recorder.drawn();
        EXPECT_FALSE(drawn.empty());
        // EXPECT_FALSE lets the function run on, and front() on an empty vector is undefined. The
        // ASSERT macros are no choice here, as they need a function that returns void.
        if (drawn.empty())
            return drawn;
        EXPECT_EQ(drawn.front().kind, Drawn::Kind::Rect);
        EXPECT_EQ(drawn.front().rect, QRectF(QPointF(0, 0), QSizeF(kSize)));
        EXPECT_EQ(drawn.front().brush.color(), QColor(Qt::white));
        // Dropping the background lets the tests count and index just their own operations.
        drawn.erase(drawn.begin());
        return drawn;
    }

    // The replay on an image with a margin of 20 pixels round the surface, without clipping.
    QImage ReplayedWithMargin()
    {
        // The image is 80 by 70, and surface pixel (0, 0) lands on (20, 20). The margin is black
        // while the surface is white, so paint that strays over the border shows.
        QImage image(kSize + QSize(40, 40), QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        painter.translate(20, 20);
        rt::ReplayAsVectors(painter, surface.drawing(), desktop::SizeOf(surface), surface.backColor);
        return image;
    }

    rt::Canvas surface;
};

} // namespace

TEST_F(VectorReplayTest, ALineJoinsTheCentresOfItsEndPixelsWithSquareEnds)
{
    struct Case {
        QLineF asked;
        QLineF drawn;
    };
    // Whole pixels plus 0.5 give the centres: 10.4 becomes 10 and then 10.5, 30.6 becomes 31 and
    // then 31.5. Cut ends lie on the centre of the last column or row within the surface, such as
    // 29.5 for a height of 30.
    const Case cases[] = {
        {{10.4, 20, 30.6, 20}, {10.5, 20.5, 31.5, 20.5}},        // ends rounded to whole pixels
        {{5.5, 2.5, 5.5, 12.5}, {6.5, 2.5, 6.5, 12.5}},          // halves to even
        {{-50, 5, 10, 5}, {0.5, 5.5, 10.5, 5.5}},                // cut at the left border
        {{3, 3, 3, 100}, {3.5, 3.5, 3.5, 29.5}},                 // cut at the bottom border
        {{-1e9, -1e9, 1e9, 1e9}, {0.5, 0.5, 29.5, 29.5}},        // far ends brought near first
    };
    for (const Case& c : cases) {
        // Cls also drops the previous case's line from the list; without it the count of 1 below
        // would fail from the second case on.
        surface.Cls();
        surface.Line(c.asked.x1(), c.asked.y1(), c.asked.x2(), c.asked.y2(), QColor(Qt::red).rgba());
        const std::vector<Drawn> drawn = Replayed();
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_EQ(drawn[0].kind, Drawn::Kind::Line);
        EXPECT_NEAR(drawn[0].line.x1(), c.drawn.x1(), 1e-6);
        EXPECT_NEAR(drawn[0].line.y1(), c.drawn.y1(), 1e-6);
        EXPECT_NEAR(drawn[0].line.x2(), c.drawn.x2(), 1e-6);
        EXPECT_NEAR(drawn[0].line.y2(), c.drawn.y2(), 1e-6);
        EXPECT_EQ(drawn[0].pen.widthF(), 1.0);
        // A square cap adds half the pen width at each end, so a line from 10.5 to 31.5 covers
        // pixels 10 to 31 in full. A flat cap would lose half of both end pixels.
        EXPECT_EQ(drawn[0].pen.capStyle(), Qt::SquareCap);
        EXPECT_EQ(drawn[0].pen.color(), QColor(Qt::red));
    }
}

TEST_F(VectorReplayTest, LinesAndPointsOffTheSurfaceAreLeftOutAndALineOfNoLengthIsOnePixel)
{
    surface.Line(-10, -10, -5, 50, QColor(Qt::red).rgba());
    surface.Line(100, 1, 200, 1, QColor(Qt::red).rgba());
    surface.PSet(-1, 3);
    // Columns run from 0 to 39, so 40 is the first one outside.
    surface.PSet(40, 3);
    EXPECT_TRUE(Replayed().empty());

    surface.Cls();
    // Both ends round to pixel (7, 9), which leaves no length to stroke; the replay fills a square
    // of one pixel instead.
    surface.Line(7.2, 8.7, 6.9, 9.4, QColor(Qt::blue).rgba());
    surface.foreColor = QColor(Qt::green).rgba();
    // Rounds to (39, 29), the last pixel still on the surface.
    surface.PSet(39.4, 29.2);
    const std::vector<Drawn> drawn = Replayed();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].kind, Drawn::Kind::Rect);
    EXPECT_EQ(drawn[0].rect, QRectF(7, 9, 1, 1));
    EXPECT_EQ(drawn[0].brush.color(), QColor(Qt::blue));
    EXPECT_EQ(drawn[1].kind, Drawn::Kind::Rect);
    EXPECT_EQ(drawn[1].rect, QRectF(39, 29, 1, 1));
    EXPECT_EQ(drawn[1].brush.color(), QColor(Qt::green));
}

TEST_F(VectorReplayTest, ADashedStyleKeepsItsPattern)
{
    surface.drawStyle = 3;
    surface.Line(1, 1, 35, 1, rt::kBlack);
    const std::vector<Drawn> drawn = Replayed();
    ASSERT_EQ(drawn.size(), 1u);
    const std::span<const int> runs = rt::DashRuns(3);
    // Qt counts dash lengths in pen widths, so with a pen of width 1 the runs in pixels carry over
    // unchanged. The sizes must agree before the loop may index both.
    ASSERT_EQ(drawn[0].pen.dashPattern().size(), static_cast<qsizetype>(runs.size()));
    for (size_t i = 0; i < runs.size(); ++i)
        EXPECT_EQ(drawn[0].pen.dashPattern()[static_cast<qsizetype>(i)], runs[i]);
}

TEST_F(VectorReplayTest, ADiscIsACircleWithARingOnePixelWide)
{
    surface.fillStyle = 0;
    surface.fillColor = QColor(Qt::yellow).rgba();
    surface.Circle(20.2, 10.6, 3, QColor(Qt::darkGreen).rgba());
    // The fill style is read when a circle is drawn: the first disc keeps its yellow although the
    // style changes before the replay.
    surface.fillStyle = 1;
    surface.Circle(30, 15, 4, QColor(Qt::red).rgba());
    const std::vector<Drawn> drawn = Replayed();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].kind, Drawn::Kind::Ellipse);
    EXPECT_EQ(drawn[0].rect, QRectF(17.5, 8.5, 6, 6)); // centre (20.5, 11.5), radius 3
    // Centred on radius 3, the ring reaches from 2.5 to 3.5, so the disc spans 17 to 24, the seven
    // columns of the pixel version.
    EXPECT_EQ(drawn[0].pen.widthF(), 1.0);
    EXPECT_EQ(drawn[0].pen.color(), QColor(Qt::darkGreen));
    EXPECT_EQ(drawn[0].brush.color(), QColor(Qt::yellow));
    EXPECT_EQ(drawn[1].kind, Drawn::Kind::Ellipse);
    EXPECT_EQ(drawn[1].brush.style(), Qt::NoBrush);
}

TEST_F(VectorReplayTest, ATextIsTextInItsFontAtItsPixel)
{
    surface.foreColor = QColor(Qt::blue).rgba();
    surface.currentX = 4.6f;
    surface.currentY = 2.2f;
    surface.Print(u"ｘ");
    const std::vector<Drawn> drawn = Replayed();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].kind, Drawn::Kind::Text);
    EXPECT_EQ(drawn[0].text, QStringLiteral("ｘ"));
    EXPECT_EQ(drawn[0].pen.color(), QColor(Qt::blue));
    // The point (4.6, 2.2) rounds to pixel (5, 2), the top left corner of the text. Painters place
    // text by its baseline, hence the ascent added to y below.
    EXPECT_EQ(drawn[0].rect.x(), 5);
    EXPECT_NEAR(drawn[0].rect.y(), 2 + QFontMetricsF(rt::ClassicFont(surface.font())).ascent(), 1e-6); // the baseline
}

TEST_F(VectorReplayTest, DiscsAndTextsAcrossTheBorderAreCutThere)
{
    surface.fillStyle = 0;
    surface.fillColor = QColor(Qt::yellow).rgba();
    // With its centre in column 0, this disc reaches past the left border; the next one crosses
    // the right and bottom borders.
    surface.Circle(0, 15, 3, QColor(Qt::red).rgba());
    surface.Circle(39, 29, 3, QColor(Qt::red).rgba());
    surface.currentX = 30;
    surface.currentY = 20;
    surface.Print(u"Ｏ");
    // Print moves the current point to the start of the next line, so it is set anew before each
    // text.
    surface.currentX = -8;
    surface.currentY = -6;
    surface.Print(u"ｙ");
    // Wholly outside: nothing.
    surface.Circle(-10, -10, 3, QColor(Qt::red).rgba());
    surface.currentX = 50;
    surface.currentY = 10;
    surface.Print(u"z");
    // The discs as their areas within the surface; the texts as text, clipped (the SVG
    // generator, which does not clip, gets their outlines: see the worksheet tests).
    QStringList texts;
    for (const Drawn& drawn : Replayed()) {
        if (drawn.kind == Drawn::Kind::Text) {
            texts << drawn.text;
            continue;
        }
        EXPECT_EQ(drawn.kind, Drawn::Kind::Path);
        // The small tolerance allows for rounding where the discs' outlines are cut.
        const QRectF within = QRectF(QPointF(0, 0), QSizeF(kSize)).adjusted(-1e-4, -1e-4, 1e-4, 1e-4);
        EXPECT_TRUE(within.contains(drawn.rect)) << drawn.rect.x() << "," << drawn.rect.y();
    }
    // The "z" at x 50 is missing because it starts beyond the width of 40. The extra parentheses
    // keep the macro from splitting the list at its comma.
    EXPECT_EQ(texts, (QStringList{QStringLiteral("Ｏ"), QStringLiteral("ｙ")}));

    // The recorder ignores clipping, so its records can't show whether the texts were cut. Real
    // pixels in the margin can.
    const QImage image = ReplayedWithMargin();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!QRect(QPoint(20, 20), kSize).contains(x, y)) {
                // ASSERT stops at the first stray pixel instead of reporting up to 4400 of them.
                ASSERT_EQ(image.pixel(x, y), qRgb(0, 0, 0)) << x << "," << y;
            }
        }
    }
}

TEST_F(VectorReplayTest, StraightLinesAndPointsCoverTheSurfacesOwnPixels)
{
    surface.Line(0, 0, 39, 0, QColor(Qt::red).rgba());
    surface.Line(39, 0, 39, 29, QColor(Qt::red).rgba());
    // Ties go to even here as well: 3.5 becomes 4 and 30.5 becomes 30.
    surface.Line(3.5, 10, 30.5, 10, QColor(Qt::blue).rgba());
    surface.Line(12, 29, 12, 4, QColor(Qt::blue).rgba());
    surface.Line(-5, 20, 100, 20, QColor(Qt::darkGreen).rgba());
    surface.foreColor = QColor(Qt::magenta).rgba();
    surface.PSet(17, 17);
    surface.PSet(0, 29);
    // The image starts with undefined contents, so the comparison also relies on the replay
    // filling the whole surface with the back colour first.
    QImage replayed(kSize, QImage::Format_RGB32);
    {
        QPainter painter(&replayed);
        rt::ReplayAsVectors(painter, surface.drawing(), desktop::SizeOf(surface), surface.backColor);
    }
    // Images of different formats never compare equal, so the surface's image is converted to the
    // format of the replayed one. The lines are all horizontal or vertical, where a stroke of
    // width 1 along pixel centres fills whole pixels.
    EXPECT_EQ(replayed, desktop::ImageOf(surface).convertToFormat(QImage::Format_RGB32));
}
