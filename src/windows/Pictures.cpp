#include "windows/Pictures.h"

#include <QHash>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

#include <memory>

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

namespace {

// Each pictogram is drawn once for each size it is shown at: the pictures beside the buttons,
// the window's picture (on every paint) and the icon sizes would otherwise parse and render
// the same SVGs again and again.
QString CacheKey(const QString& resource, QSize size, qreal devicePixelRatio)
{
    return QStringLiteral("figuran-svg:%1:%2x%3@%4")
        .arg(resource)
        .arg(size.width())
        .arg(size.height())
        .arg(devicePixelRatio);
}

// The parsed drawings, one per resource: parsing costs as much as drawing, and the icon is drawn
// at six sizes.
QSvgRenderer& Drawing(const QString& resource)
{
    static QHash<QString, std::shared_ptr<QSvgRenderer>> drawings;
    std::shared_ptr<QSvgRenderer>& drawing = drawings[resource];
    if (!drawing)
        drawing = std::make_shared<QSvgRenderer>(resource);
    return *drawing;
}

QPixmap RenderSvg(const QString& resource, QSize size, qreal devicePixelRatio)
{
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QSvgRenderer& renderer = Drawing(resource);
    if (renderer.isValid()) {
        QPainter painter(&pixmap);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    return pixmap;
}

} // namespace

QPixmap SvgPixmap(const QString& resource, QSize size, qreal devicePixelRatio)
{
    RegisterPictures();
    const QString key = CacheKey(resource, size, devicePixelRatio);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    pixmap = RenderSvg(resource, size, devicePixelRatio);
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

QIcon ProgramIcon()
{
    QIcon icon;
    for (int side : {16, 24, 32, 48, 64, 128})
        icon.addPixmap(SvgPixmap(kProgramIconResource, QSize(side, side)));
    return icon;
}
