// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures: the device sizes the windows show at 100 % and 200 % are built into the program
// as pixels, exactly the SVG drawn into that many pixels; every other size is drawn from the
// SVG, by the SVG image-format plug-in alone.
#include "MainWindowFixture.h"

#include "windows/ImageBox.h"
#include "windows/Pictures.h"
#include "windows/LoadWindow.h"
#include "windows/SaveWindow.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace {

constexpr double kBuiltInRatios[] = {1.0, 2.0};

const BuiltInPicture* FindBuiltIn(const QString& resource, QSize deviceSize)
{
    for (const BuiltInPicture& picture : BuiltInPictures()) {
        if (PictureResource(picture) == resource && QSize(picture.width, picture.height) == deviceSize)
            return &picture;
    }
    return nullptr;
}

QImage PixelsOf(const QPixmap& pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The image-format plug-ins and SVG libraries mapped into this process.
QSet<QString> ImageLibrariesLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    EXPECT_TRUE(maps.open(QIODevice::ReadOnly | QIODevice::Text));
    QSet<QString> loaded;
    const QRegularExpression library(QStringLiteral("(/imageformats/[^/\\s]+|libQt6Svg[^/\\s]*)$"));
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const QRegularExpressionMatch m = library.match(QString::fromLocal8Bit(line.trimmed()));
        if (m.hasMatch())
            loaded.insert(m.captured(1));
    }
    return loaded;
}

TEST(Pictures, BuiltInPixelsAreTheSvgDrawnIntoThatManyPixels)
{
    ASSERT_FALSE(BuiltInPictures().empty());
    for (const BuiltInPicture& picture : BuiltInPictures()) {
        const QString name = PictureResource(picture);
        const QImage builtIn = BuiltInImage(picture);
        ASSERT_EQ(builtIn.size(), QSize(picture.width, picture.height)) << name.toStdString();
        const QImage drawn = DrawSvg(name, builtIn.size());
        ASSERT_FALSE(drawn.isNull()) << name.toStdString();
        // The build draws with the same renderer as the plug-in: no tolerance.
        EXPECT_TRUE(drawn == builtIn) << name.toStdString() << " " << picture.width << "x" << picture.height;
    }
}

// The same pixels whether twice the pixels come from a zoom or from the screen's ratio.
TEST(Pictures, ABuiltInDeviceSizeGivesItsPixelsAtAnyRatio)
{
    struct Case {
        QSize size;
        double ratio;
        QSize device;
    };
    const Case cases[] = {{QSize(25, 25), 1.0, QSize(25, 25)},
                          {QSize(25, 25), 2.0, QSize(50, 50)},
                          {QSize(50, 50), 1.0, QSize(50, 50)}};
    for (const Case& c : cases) {
        const BuiltInPicture* picture = FindBuiltIn(QStringLiteral(":/icons/erase.svg"), c.device);
        ASSERT_NE(picture, nullptr) << c.device.width();
        const QPixmap shown = SvgPixmap(QStringLiteral(":/icons/erase.svg"), c.size, c.ratio);
        EXPECT_EQ(shown.devicePixelRatio(), c.ratio);
        EXPECT_TRUE(PixelsOf(shown) == BuiltInImage(*picture)) << c.size.width() << "@" << c.ratio;
    }
}

// Other zoom factors and full screen: each size is drawn afresh, never a built-in picture
// stretched, so it stays crisp.
TEST(Pictures, OtherSizesAndRatiosAreDrawnFromTheSvg)
{
    struct Case {
        QSize size;
        double ratio;
        QSize device;
    };
    const Case cases[] = {
        {QSize(32, 32), 1.5, QSize(48, 48)}, // a built-in size at another ratio
        {QSize(25, 25), 3.0, QSize(75, 75)},
        {QSize(38, 38), 1.0, QSize(38, 38)}, // another size at a built-in ratio
        {QSize(80, 48), 2.5, QSize(200, 120)},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(FindBuiltIn(QStringLiteral(":/icons/translate.svg"), c.device), nullptr);
        const QPixmap shown = SvgPixmap(QStringLiteral(":/icons/translate.svg"), c.size, c.ratio);
        EXPECT_EQ(shown.size(), c.device);
        EXPECT_EQ(shown.devicePixelRatio(), c.ratio);
        const QImage drawn = DrawSvg(QStringLiteral(":/icons/translate.svg"), c.device);
        ASSERT_FALSE(drawn.isNull());
        EXPECT_TRUE(PixelsOf(shown) == drawn) << c.device.width() << "x" << c.device.height();
    }
}

TEST(Pictures, DrawingFromTheSvgLoadsTheSvgPlugInAndNoOther)
{
    const QSet<QString> before = ImageLibrariesLoaded();
    ASSERT_FALSE(DrawSvg(QStringLiteral(":/icons/scale.svg"), QSize(41, 41)).isNull());
    for (const QString& library : ImageLibrariesLoaded() - before) {
        const bool svg = library == QStringLiteral("/imageformats/libqsvg.so") ||
                         library.startsWith(QStringLiteral("libQt6Svg"));
        EXPECT_TRUE(svg) << library.toStdString() << " was loaded too";
    }
    EXPECT_TRUE(ImageLibrariesLoaded().contains(QStringLiteral("/imageformats/libqsvg.so")));
}

TEST(Pictures, AMissingPictureIsTransparentAtItsSize)
{
    const QPixmap shown = SvgPixmap(QStringLiteral(":/icons/nothere.svg"), QSize(25, 25), 2.0);
    EXPECT_EQ(shown.size(), QSize(50, 50));
    const QImage pixels = PixelsOf(shown);
    bool transparent = true;
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x)
            transparent = transparent && qAlpha(pixels.pixel(x, y)) == 0;
    EXPECT_TRUE(transparent);
    EXPECT_TRUE(DrawSvg(QStringLiteral(":/icons/nothere.svg"), QSize(25, 25)).isNull());
}

TEST(Pictures, TheProgramIconHasItsSixSizes)
{
    const QList<QSize> sizes = ProgramIcon().availableSizes();
    for (int side : {16, 24, 32, 48, 64, 128})
        EXPECT_TRUE(sizes.contains(QSize(side, side))) << side;
}

// Every picture the windows show at 100 % and at 200 % (zoomed, or on a screen of ratio 2) is
// built in: showing them loads neither the SVG module nor an image-format plug-in.
class WindowPictures : public MainWindowTest {};

TEST_F(WindowPictures, EveryPictureTheWindowsShowIsBuiltInAtOneAndTwoTimes)
{
    // The dialogs are the window's children: its pictures are found with theirs.
    LoadWindow load(*window, window.get());
    SaveWindow save(*window, window.get());
    const QList<ImageBox*> boxes = window->findChildren<ImageBox*>();
    ASSERT_EQ(boxes.size(), 13 + 2 + 2);
    for (double ratio : kBuiltInRatios) {
        for (const ImageBox* box : boxes)
            EXPECT_NE(FindBuiltIn(box->picture(), box->size() * ratio), nullptr)
                << box->objectName().toStdString() << " " << box->picture().toStdString() << "@" << ratio;
        // The window's picture and icon, and the help window's icon.
        for (int side : {16, 24, 32, 48, 64, 128})
            EXPECT_NE(FindBuiltIn(kProgramIconResource, QSize(side, side) * ratio), nullptr) << side << "@" << ratio;
        EXPECT_NE(FindBuiltIn(QStringLiteral(":/icons/help.svg"), QSize(32, 32) * ratio), nullptr) << ratio;
    }

    // Zoomed to 200 %, the main window's pictures are twice as large at the screen's ratio.
    QHash<const ImageBox*, QSize> designed;
    for (const ImageBox* box : boxes) {
        if (box->window() == window.get())
            designed.insert(box, box->size());
    }
    ASSERT_EQ(designed.size(), 13);
    window->SetZoom(2.0);
    for (const ImageBox* box : designed.keys()) {
        EXPECT_EQ(box->size(), designed.value(box) * 2) << box->objectName().toStdString();
        const QSize device = box->size() * box->devicePixelRatioF();
        EXPECT_NE(FindBuiltIn(box->picture(), device), nullptr)
            << box->objectName().toStdString() << " at " << device.width() << " pixels";
    }
}

} // namespace
