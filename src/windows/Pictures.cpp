#include "windows/Pictures.h"

#include <QPainter>
#include <QSvgRenderer>

// The pictures live in a static library, so their resource is registered by hand. Outside any
// namespace: the macro declares the generated registration function where it stands.
static int InitPictureResource()
{
    Q_INIT_RESOURCE(icons);
    return 0;
}

static void RegisterPictures()
{
    static const int registered = InitPictureResource();
    (void)registered;
}

QPixmap SvgPixmap(const QString& resource, QSize size, qreal devicePixelRatio)
{
    RegisterPictures();
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(resource);
    if (renderer.isValid()) {
        QPainter painter(&pixmap);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    return pixmap;
}

QIcon ProgramIcon()
{
    QIcon icon;
    for (int side : {16, 24, 32, 48, 64, 128})
        icon.addPixmap(SvgPixmap(kProgramIconResource, QSize(side, side)));
    return icon;
}
