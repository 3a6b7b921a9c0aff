// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/GroupFrames.h"

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <qdrawutil.h>

#include <cstdint>

namespace rt {

namespace {

#include "FrameImage.inc"

// How the Fusion style lays its frame image out: the widths of the image's unstretched
// borders, and the gap under the title.
constexpr int kBorder = 6;
constexpr int kTitleGap = 3;

class FrameStyle : public QProxyStyle {
public:
    FrameStyle(QStyle* base, QPixmap frame) : QProxyStyle(base), frame_(std::move(frame)) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (element != PE_FrameGroupBox) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        // The frame starts below the title (a box without a title and check box leaves just
        // the gap), its borders drawn as they are and its edges and inside stretched.
        const auto* box = qobject_cast<const QGroupBox*>(widget);
        const bool bare = box && !box->isCheckable() && box->title().isEmpty();
        const int top = bare ? kTitleGap
                             : qMax(pixelMetric(PM_ExclusiveIndicatorHeight), option->fontMetrics.height()) + kTitleGap;
        qDrawBorderPixmap(painter, option->rect.adjusted(0, top, 0, 0), QMargins(kBorder, kBorder, kBorder, kBorder),
                          frame_);
    }

private:
    QPixmap frame_;
};

bool FramesFromTheCopy()
{
    return kFrameImageWidth > 0 &&
           QApplication::style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
}

QStyle* NewFrameStyle()
{
    const QImage image(reinterpret_cast<const uchar*>(kFrameImagePixels), kFrameImageWidth, kFrameImageHeight,
                       kFrameImageWidth * int(sizeof(uint32_t)), QImage::Format_ARGB32_Premultiplied);
    return new FrameStyle(QStyleFactory::create(QStringLiteral("fusion")), QPixmap::fromImage(image));
}

// One style for all such boxes, made at the first use; null when the boxes keep their style.
QStyle* SharedFrameStyle()
{
    static QStyle* const style = []() -> QStyle* {
        if (!FramesFromTheCopy())
            return nullptr;
        QStyle* made = NewFrameStyle();
        made->setParent(qApp); // lives as long as the application
        return made;
    }();
    return style;
}

} // namespace

void DrawGroupFramesWithoutImageFiles(QWidget& root)
{
    QStyle* style = SharedFrameStyle();
    if (!style)
        return;
    QList<QGroupBox*> boxes = root.findChildren<QGroupBox*>();
    if (auto* self = qobject_cast<QGroupBox*>(&root))
        boxes.prepend(self);
    for (QGroupBox* box : boxes)
        box->setStyle(style);
}

QStyle* NewApplicationStyle()
{
    return FramesFromTheCopy() ? NewFrameStyle() : QStyleFactory::create(QApplication::style()->name());
}

} // namespace rt
