// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop canvas's list of what it drew since its last clear, texts in the desktop's fonts:
// the picture drawn anew at another ratio, snapshots put back, and the list kept bounded in a
// long run.
#include "FigureCanvasFixture.h"

#include "core/display/Axes.h"

namespace {

using namespace desktop;

class SurfaceReplay : public FigureCanvasTest {
protected:
    // Axes and a figure with names and circles, on a drawing area at ratio.
    void DrawScene(rt::Canvas& surface, qreal ratio)
    {
        surface = NewDrawingArea();
        surface.Resize(kDrawingAreaWidth, kDrawingAreaHeight, ratio);
        DrawAxes(program.state, surface);
        SetFigure({{-5, -2, 0}, {3, -4, 0}, {6, 4, 1.5f}, {-2, 6, -3}}, u"@A-B-C-A@D");
        program.state.showNames = kTrue;
        DrawFigureOn(surface, program, true);
    }
};

TEST_F(SurfaceReplay, ANewRatioDrawsThePictureAsIfItHadBeenDrawnAtThatRatio)
{
    for (const qreal ratio : {2.0, 1.5, 3.0}) {
        SCOPED_TRACE(ratio);
        rt::Canvas drawnThere = NewCanvas();
        DrawScene(drawnThere, ratio);
        rt::Canvas changed = NewCanvas();
        DrawScene(changed, 1.0);
        changed.Resize(kDrawingAreaWidth, kDrawingAreaHeight, ratio);
        EXPECT_TRUE(ImageOf(changed) == ImageOf(drawnThere));
        changed.Resize(kDrawingAreaWidth, kDrawingAreaHeight, 1.0);
        rt::Canvas atOne = NewCanvas();
        DrawScene(atOne, 1.0);
        EXPECT_TRUE(ImageOf(changed) == ImageOf(atOne)) << "and back at ratio 1";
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
    DrawAxes(program.state, cood);
    cood.Line(10, 10, 50, 20, rt::PaletteRgb(4));
    const rt::CanvasState first = cood.State();
    const QImage firstImage = ImageOf(cood);

    cood.foreColor = rt::PaletteRgb(9);
    cood.Line(60, 60, 90, 100, rt::PaletteRgb(2));
    const rt::CanvasState second = cood.State();
    const QImage secondImage = ImageOf(cood);

    cood.Restore(first);
    EXPECT_TRUE(ImageOf(cood) == firstImage);
    EXPECT_EQ(cood.currentX, 50.0f);
    EXPECT_EQ(cood.foreColor, first.foreColor);

    // Drawing on from the earlier state leaves the later snapshot as it was.
    cood.LineTo(5, 200, rt::PaletteRgb(1));
    cood.Restore(second);
    EXPECT_TRUE(ImageOf(cood) == secondImage);
    EXPECT_EQ(cood.foreColor, rt::PaletteRgb(9));
}

TEST_F(SurfaceReplay, ALongRunKeepsTheListBoundedAndThePictureExact)
{
    rt::Canvas kept = NewCanvas(QSize(64, 48));
    kept.backColor = rt::kWhite;
    kept.Cls();
    const int points = static_cast<int>(rt::DrawingList::kMostOps) + 1000;
    for (int i = 0; i < points; ++i) {
        kept.foreColor = rt::PaletteRgb(i % 16);
        kept.PSet(static_cast<float>(i % 64), static_cast<float>((i / 64) % 48));
    }
    EXPECT_LE(static_cast<size_t>(kept.drawing().size()), rt::DrawingList::kMostOps);
    EXPECT_FALSE(kept.drawing().base().isNull());

    // At ratio 1 the compacted part is exact: the whole picture equals one drawn straight.
    QImage straight(QSize(64, 48), QImage::Format_RGB32);
    straight.fill(Qt::white);
    for (int i = 0; i < points; ++i)
        straight.setPixel(i % 64, (i / 64) % 48, rt::PaletteColour(i % 16).rgb());
    const QImage before = ImageOf(kept);
    EXPECT_TRUE(before == straight);
    kept.Resize(64, 48, 2.0);
    kept.Resize(64, 48, 1.0);
    EXPECT_TRUE(ImageOf(kept) == straight) << "drawn anew from the base and the later operations";
}

} // namespace
