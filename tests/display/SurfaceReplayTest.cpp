// SPDX-License-Identifier: GPL-3.0-or-later
// The surface's list of what it drew since its last clear: the picture drawn anew at another
// ratio, snapshots put back, and the list kept bounded in a long run.
#include "DisplayFixture.h"

#include "display/Axes.h"
#include "display/ReportPanel.h"

namespace {

class SurfaceReplay : public DisplayTest {
protected:
    // Axes and a figure with names and circles, on a surface at ratio.
    void DrawScene(rt::Surface& surface, qreal ratio)
    {
        ConfigureCood(surface);
        surface.Resize(kCoodSize, ratio);
        ClearCanvas(program.state, surface);
        SetFigure({{-5, -2, 0}, {3, -4, 0}, {6, 4, 1.5f}, {-2, 6, -3}}, QStringLiteral("@A-B-C-A@D"));
        program.state.showNames = kTrue;
        DrawGraph(DrawingContext{program, surface, shiki, [] { return true; }});
    }
};

TEST_F(SurfaceReplay, ANewRatioDrawsThePictureAsIfItHadBeenDrawnAtThatRatio)
{
    for (const qreal ratio : {2.0, 1.5, 3.0}) {
        SCOPED_TRACE(ratio);
        rt::Surface drawnThere;
        DrawScene(drawnThere, ratio);
        rt::Surface changed;
        DrawScene(changed, 1.0);
        changed.Resize(kCoodSize, ratio);
        EXPECT_TRUE(changed.image() == drawnThere.image());
        changed.Resize(kCoodSize, 1.0);
        rt::Surface atOne;
        DrawScene(atOne, 1.0);
        EXPECT_TRUE(changed.image() == atOne.image()) << "and back at ratio 1";
    }
}

TEST_F(SurfaceReplay, TheListHoldsTheDrawingSinceTheLastClear)
{
    DrawScene(cood, 1.0);
    EXPECT_GT(cood.drawing().size(), 0);
    int texts = 0;
    for (int i = 0; i < cood.drawing().size(); ++i)
        texts += cood.drawing().at(i).kind == rt::DrawingOp::Kind::Text;
    EXPECT_EQ(texts, 7 + 4); // the 3D axis labels and the four vertex names
    cood.Cls();
    EXPECT_TRUE(cood.drawing().isEmpty());
}

TEST_F(SurfaceReplay, APutBackStateShowsItsPictureAndDrawsOnFromItsPen)
{
    ConfigureCood(cood);
    ClearCanvas(program.state, cood);
    cood.Line(10, 10, 50, 20, rt::PaletteColour(4));
    const rt::SurfaceState first = cood.State();
    const QImage firstImage = cood.image();

    cood.foreColor = rt::PaletteColour(9);
    cood.Line(60, 60, 90, 100, rt::PaletteColour(2));
    const rt::SurfaceState second = cood.State();
    const QImage secondImage = cood.image();

    cood.Restore(first);
    EXPECT_TRUE(cood.image() == firstImage);
    EXPECT_EQ(cood.currentX, 50.0f);
    EXPECT_EQ(cood.foreColor, first.foreColor);

    // Drawing on from the earlier state leaves the later snapshot as it was.
    cood.LineTo(5, 200, rt::PaletteColour(1));
    cood.Restore(second);
    EXPECT_TRUE(cood.image() == secondImage);
    EXPECT_EQ(cood.foreColor, rt::PaletteColour(9));
}

TEST_F(SurfaceReplay, ALongRunKeepsTheListBoundedAndThePictureExact)
{
    rt::Surface kept(QSize(64, 48));
    kept.backColor = Qt::white;
    kept.Cls();
    const int points = static_cast<int>(rt::DrawingList::kMostOps) + 1000;
    for (int i = 0; i < points; ++i) {
        kept.foreColor = rt::PaletteColour(i % 16);
        kept.PSet(static_cast<float>(i % 64), static_cast<float>((i / 64) % 48));
    }
    EXPECT_LE(static_cast<size_t>(kept.drawing().size()), rt::DrawingList::kMostOps);
    EXPECT_FALSE(kept.drawing().base().isNull());

    // At ratio 1 the compacted part is exact: the whole picture equals one drawn straight.
    QImage straight(QSize(64, 48), QImage::Format_RGB32);
    straight.fill(Qt::white);
    for (int i = 0; i < points; ++i)
        straight.setPixel(i % 64, (i / 64) % 48, rt::PaletteColour(i % 16).rgb());
    const QImage before = kept.image();
    EXPECT_TRUE(before == straight);
    kept.Resize(QSize(64, 48), 2.0);
    kept.Resize(QSize(64, 48), 1.0);
    EXPECT_TRUE(kept.image() == straight) << "drawn anew from the base and the later operations";
}

} // namespace
