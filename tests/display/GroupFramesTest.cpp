// SPDX-License-Identifier: GPL-3.0-or-later
// Group-box frames drawn from the copy of the style's frame image: the same pixels as the
// style's own frames, and no image file read, so no image-format plug-in loaded.
#include "platform/ui/Fonts.h"
#include "platform/ui/GroupFrames.h"
#include "platform/ui/Palette.h"

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QRadioButton>
#include <QSet>
#include <QStyle>

#include <gtest/gtest.h>

namespace {

QSet<QByteArray> ImageFormatPlugInsLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    EXPECT_TRUE(maps.open(QIODevice::ReadOnly | QIODevice::Text));
    QSet<QByteArray> loaded;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const qsizetype at = line.indexOf("/imageformats/");
        if (at >= 0)
            loaded.insert(line.mid(at));
    }
    return loaded;
}

// A box as the main window has them: a title in the control font, two option buttons.
struct Box {
    explicit Box(const QString& title, bool checkable = false)
    {
        box.setFont(rt::ClassicFont(QStringLiteral("ＭＳ Ｐゴシック"), 9));
        box.setTitle(title);
        box.setCheckable(checkable);
        box.resize(137, 49);
        on.setGeometry(8, 24, 73, 18);
        off.setGeometry(80, 24, 49, 18);
    }
    QImage Shot(qreal ratio)
    {
        QImage image(box.size() * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
        box.render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
        return image;
    }

    QGroupBox box;
    QRadioButton on{QStringLiteral("付ける"), &box};
    QRadioButton off{QStringLiteral("なし"), &box};
};

TEST(GroupFrames, FramesLookAsTheStyleDrawsThemAndReadNoImageFile)
{
    ASSERT_EQ(QApplication::style()->name(), QStringLiteral("fusion"));
    struct Case {
        const char16_t* title;
        bool checkable;
    };
    const Case cases[] = {{u"頂点の名前", false}, {u"表示モード", false}, {u"", false}, {u"", true}};
    for (const Case& c : cases) {
        for (qreal ratio : {1.0, 2.0}) {
            Box ours(QString::fromUtf16(c.title), c.checkable);
            rt::DrawGroupFramesWithoutImageFiles(ours.box);
            ASSERT_NE(ours.box.style(), QApplication::style());
            const QSet<QByteArray> before = ImageFormatPlugInsLoaded();
            const QImage mine = ours.Shot(ratio);
            EXPECT_EQ(ImageFormatPlugInsLoaded(), before) << "drawing our frame loaded an image-format plug-in";

            Box styles(QString::fromUtf16(c.title), c.checkable);
            const QImage theirs = styles.Shot(ratio);
            EXPECT_TRUE(mine == theirs) << QString::fromUtf16(c.title).toStdString() << " checkable " << c.checkable
                                        << " at " << ratio;
            // Not merely two blank pictures: the frame is there.
            QImage blank(theirs.size(), theirs.format());
            blank.fill(Qt::white);
            EXPECT_FALSE(theirs == blank);
        }
    }
}

TEST(GroupFrames, TheOptionButtonsInsideKeepTheApplicationStyle)
{
    Box ours(QStringLiteral("前の図形"));
    rt::DrawGroupFramesWithoutImageFiles(ours.box);
    EXPECT_EQ(ours.on.style(), QApplication::style());
    EXPECT_EQ(ours.off.style(), QApplication::style());
}

} // namespace
