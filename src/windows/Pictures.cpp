// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/Pictures.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QPixmapCache>

#include <cstdint>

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

// The pixels of 200 % lie after all other constants of the program: the kernel maps in the
// pages around any page read, and those around the program's constants would otherwise be
// pictures a screen at 100 % never shows.
#if defined(__ELF__) && (defined(__GNUC__) || defined(__clang__))
#define FIGURAN_COLD_PIXELS __attribute__((section(".rodata1")))
#else
#define FIGURAN_COLD_PIXELS
#endif

#include "PicturePixels.inc"

constexpr int kIconSides[] = {16, 24, 32, 48, 64, 128};
const QString kResourcePrefix = QStringLiteral(":/icons/");
const QString kResourceSuffix = QStringLiteral(".svg");

const BuiltInPicture* FindBuiltIn(const QString& resource, QSize deviceSize)
{
    if (!resource.startsWith(kResourcePrefix) || !resource.endsWith(kResourceSuffix))
        return nullptr;
    const QStringView name = QStringView(resource).sliced(
        kResourcePrefix.size(), resource.size() - kResourcePrefix.size() - kResourceSuffix.size());
    for (const BuiltInPicture& picture : kBuiltInPictures) {
        if (picture.width == deviceSize.width() && picture.height == deviceSize.height() &&
            name == QStringView(picture.name))
            return &picture;
    }
    return nullptr;
}

// Each pictogram is made once for each size it is shown at: the window's picture is drawn on
// every paint of the window.
QString CacheKey(const QString& resource, QSize size, qreal devicePixelRatio)
{
    return QStringLiteral("figuran-svg:%1:%2x%3@%4")
        .arg(resource)
        .arg(size.width())
        .arg(size.height())
        .arg(devicePixelRatio);
}

QPixmap MakePixmap(const QString& resource, QSize size, qreal devicePixelRatio)
{
    const QSize deviceSize = size * devicePixelRatio;
    QPixmap pixmap;
    if (const BuiltInPicture* picture = FindBuiltIn(resource, deviceSize)) {
        pixmap = QPixmap::fromImage(BuiltInImage(*picture));
    } else if (const QImage drawn = DrawSvg(resource, deviceSize); !drawn.isNull()) {
        pixmap = QPixmap::fromImage(drawn);
    } else {
        pixmap = QPixmap(deviceSize);
        pixmap.fill(Qt::transparent);
    }
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

} // namespace

std::span<const BuiltInPicture> BuiltInPictures()
{
    return kBuiltInPictures;
}

QString PictureResource(const BuiltInPicture& picture)
{
    return kResourcePrefix + QString::fromUtf16(picture.name) + kResourceSuffix;
}

QImage BuiltInImage(const BuiltInPicture& picture)
{
    return QImage(reinterpret_cast<const uchar*>(picture.pixels), picture.width, picture.height,
                  picture.width * int(sizeof(uint32_t)), QImage::Format_ARGB32_Premultiplied);
}

QImage DrawSvg(const QString& resource, QSize deviceSize)
{
    RegisterPictures();
    if (deviceSize.isEmpty())
        return {};
    // The format is named and not guessed, so that only the SVG plug-in is loaded: guessing
    // would load every image-format plug-in to ask each whether it reads the file.
    QImageReader reader(resource, "svg");
    reader.setAutoDetectImageFormat(false);
    reader.setScaledSize(deviceSize);
    QImage image = reader.read();
    if (image.isNull() || image.size() != deviceSize)
        return {};
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QPixmap SvgPixmap(const QString& resource, QSize size, qreal devicePixelRatio)
{
    const QString key = CacheKey(resource, size, devicePixelRatio);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    pixmap = MakePixmap(resource, size, devicePixelRatio);
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

QIcon ProgramIcon()
{
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    QIcon icon;
    for (int side : kIconSides)
        icon.addPixmap(SvgPixmap(kProgramIconResource, QSize(side, side), ratio));
    return icon;
}
