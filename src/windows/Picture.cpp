// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/Picture.h"

#include "platform/ui/ImageView.h"
#include "platform/ui/QtText.h"
#include "platform/ui/VectorReplay.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace {

// Turns the report panel and the drawing area into one picture that no longer depends on the live
// canvases. TakePicture records both states and sizes; from that record PictureImage makes pixels,
// PaintPicture replays vectors on a given painter, and ReportLines collects the panel's text. The
// first two place the panel at the origin and the area at kAreaOrigin, so both forms share one
// layout.
const QColor kWindowBack = Qt::white;
constexpr QPoint kAreaOrigin{0, kDrawingAreaTop};

QImage Rendered(const rt::CanvasState& state, QSize size, int scale)
{
    rt::Canvas canvas(std::make_shared<rt::QtTextServices>(), size.width(), size.height(), scale);
    canvas.Restore(state);
    QImage image = rt::ImageView(canvas.image());
    // Device pixels to device pixels: the canvas is already at the scale.
    image.setDevicePixelRatio(1.0);
    return image;
}

} // namespace

Picture TakePicture(const rt::Canvas& panel, const rt::Canvas& area, const QString& name)
{
    return Picture{panel.State(), QSize(panel.width(), panel.height()), area.State(), QSize(area.width(), area.height()),
                   name};
}

QImage PictureImage(const Picture& picture, int scale)
{
    // A scale of 0 becomes 1 and a scale of 10 becomes 4, which also bounds the memory the image
    // takes.
    scale = std::clamp(scale, 1, 4);
    QImage image(kPictureSize * scale, QImage::Format_RGB32);
    image.fill(kWindowBack);
    {
        QPainter painter(&image);
        // Pixels are copied, not blended, so the area replaces whatever lies under it.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(QPoint(0, 0), Rendered(picture.panel, picture.panelSize, scale));
        painter.drawImage(kAreaOrigin * scale, Rendered(picture.area, picture.areaSize, scale));
    }
    // 96 dots per inch times the scale, in dots per metre: 3780 at scale 1, 7559 at scale 2. The
    // physical size thus stays the same at each scale.
    const int dotsPerMetre = static_cast<int>(std::lround(96.0 * scale / 0.0254));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    return image;
}

void PaintPicture(QPainter& painter, const Picture& picture)
{
    painter.save();
    painter.fillRect(QRectF(QPointF(0, 0), QSizeF(kPictureSize)), kWindowBack);
    rt::ReplayAsVectors(painter, picture.panel.drawing, picture.panelSize, picture.panel.backColor);
    painter.translate(kAreaOrigin);
    rt::ReplayAsVectors(painter, picture.area.drawing, picture.areaSize, picture.area.backColor);
    painter.restore();
}

QStringList ReportLines(const Picture& picture)
{
    // By row, then from left to right: texts printed on one row make one line.
    std::map<std::pair<float, float>, QString> texts;
    const rt::DrawingList& drawing = picture.panel.drawing;
    for (int i = 0; i < drawing.size(); ++i) {
        const rt::DrawingOp& op = drawing.at(i);
        // Written as negations so that a NaN row is dropped too; it would upset the map's
        // ordering. A row equal to the panel's height is already outside.
        if (op.kind != rt::DrawingOp::Kind::Text || !(op.y1 >= 0) || !(op.y1 < picture.panelSize.height()))
            continue;
        // Texts printed at the very same position are joined in drawing order, not replaced.
        texts[{op.y1, op.x1}] += QString::fromStdU16String(drawing.textOf(op).text);
    }
    QStringList lines;
    float row = -1;
    for (const auto& [at, text] : texts) {
        // Rows must match exactly: "a" at row 0, x 0, "b" at row 0, x 40 and "c" at row 16 give
        // "ab" and "c", with no space put between.
        if (lines.isEmpty() || at.first != row)
            lines.append(text);
        else
            lines.last() += text;
        row = at.first;
    }
    return lines;
}
