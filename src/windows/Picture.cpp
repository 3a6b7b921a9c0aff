// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/Picture.h"

#include "platform/ui/VectorReplay.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace {

const QColor kWindowBack = Qt::white;
constexpr QPoint kAreaOrigin{0, kDrawingAreaTop};

QImage Rendered(const rt::SurfaceState& state, QSize size, int scale)
{
    rt::Surface surface(size, scale);
    surface.Restore(state);
    QImage image = surface.image();
    // Device pixels to device pixels: the surface is already at the scale.
    image.setDevicePixelRatio(1.0);
    return image;
}

} // namespace

Picture TakePicture(const rt::Surface& panel, const rt::Surface& area, const QString& name)
{
    return Picture{panel.State(), panel.size(), area.State(), area.size(), name};
}

QImage PictureImage(const Picture& picture, int scale)
{
    scale = std::clamp(scale, 1, 4);
    QImage image(kPictureSize * scale, QImage::Format_RGB32);
    image.fill(kWindowBack);
    {
        QPainter painter(&image);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(QPoint(0, 0), Rendered(picture.panel, picture.panelSize, scale));
        painter.drawImage(kAreaOrigin * scale, Rendered(picture.area, picture.areaSize, scale));
    }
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
        if (op.kind != rt::DrawingOp::Kind::Text || !(op.y1 >= 0) || !(op.y1 < picture.panelSize.height()))
            continue;
        texts[{op.y1, op.x1}] += QString::fromStdU16String(drawing.textOf(op).text);
    }
    QStringList lines;
    float row = -1;
    for (const auto& [at, text] : texts) {
        if (lines.isEmpty() || at.first != row)
            lines.append(text);
        else
            lines.last() += text;
        row = at.first;
    }
    return lines;
}
