#include "platform/GroupFrames.h"

#include <QApplication>
#include <QGroupBox>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <qdrawutil.h>

namespace rt {

namespace {

// Where the Fusion style keeps its frame image, and how it places it: the nine-patch margins
// of the image, and the gap above the frame under the title.
const QString kFrameImage = QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png");
constexpr int kPatchMargin = 6;
constexpr int kTitleGap = 3;

QPixmap ReadFrameImage()
{
    // The format is named and its guessing switched off, so that no plug-in is asked.
    QImageReader reader(kFrameImage, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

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
        // Below the title (or just the gap when there is no title to make room for), the
        // image's edges stretched along the frame.
        const auto* box = qobject_cast<const QGroupBox*>(widget);
        const bool untitled = box && !box->isCheckable() && box->title().isEmpty();
        const int top = untitled ? kTitleGap
                                 : qMax(pixelMetric(PM_ExclusiveIndicatorHeight), option->fontMetrics.height()) +
                                       kTitleGap;
        const QMargins patch(kPatchMargin, kPatchMargin, kPatchMargin, kPatchMargin);
        qDrawBorderPixmap(painter, option->rect.adjusted(0, top, 0, 0), patch, frame_);
    }

private:
    QPixmap frame_;
};

// One style for all such boxes, made at the first use; null when the boxes keep their style.
QStyle* SharedFrameStyle()
{
    static QStyle* const style = []() -> QStyle* {
        if (QApplication::style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0)
            return nullptr;
        QPixmap frame = ReadFrameImage();
        if (frame.isNull())
            return nullptr;
        auto* made = new FrameStyle(QStyleFactory::create(QStringLiteral("fusion")), std::move(frame));
        made->setParent(qApp); // lives as long as the application
        return made;
    }();
    return style;
}

} // namespace

void DrawGroupFramesWithoutPlugins(QWidget& root)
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

} // namespace rt
