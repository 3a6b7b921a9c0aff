// SPDX-License-Identifier: GPL-3.0-or-later
// How much of a text line is laid out: what can show in the room to the right of the point.
#include "platform/ui/TextFit.h"
#include "platform/ui/Fonts.h"

#include <QFontMetricsF>
#include <QImage>
#include <gtest/gtest.h>

namespace {

class VisibleStart : public ::testing::Test {
protected:
    QImage device{QSize(10, 10), QImage::Format_RGB32};
    QFont font = rt::ClassicFont(QStringLiteral("ＭＳ ゴシック"), 14.25, true);

    double Width(QStringView text) { return QFontMetricsF(font, &device).horizontalAdvance(text.toString()); }
    QStringView Start(QStringView line, double room) { return rt::VisibleStart(line, font, &device, room); }
};

TEST_F(VisibleStart, ShortLinesAreLaidOutWhole)
{
    const QString line(256, u'A');
    EXPECT_EQ(Start(line, 10).size(), line.size());
    EXPECT_EQ(Start(u"図形", 1).size(), 2);
}

TEST_F(VisibleStart, LongLinesAreCutJustPastTheRoom)
{
    for (const double room : {1.0, 200.0, 5000.0}) {
        const QString line(1'000'000, u'A');
        const QStringView start = Start(line, room);
        EXPECT_GT(Width(start), room + QFontMetricsF(font, &device).maxWidth()) << room;
        EXPECT_LE(start.size(), 2 * (room / Width(u"A") + 256)) << room;
    }
}

TEST_F(VisibleStart, NothingShowsWithoutRoom)
{
    EXPECT_TRUE(Start(u"A", 0).isEmpty());
    EXPECT_TRUE(Start(QString(1'000'000, u'A'), -5).isEmpty());
}

TEST_F(VisibleStart, SurrogatePairsStayWhole)
{
    QString line;
    for (int i = 0; i < 100'000; ++i)
        line += QString::fromUcs4(U"\U0002000B"); // one character, two UTF-16 units
    const QStringView start = Start(line, 100);
    ASSERT_LT(start.size(), line.size());
    EXPECT_EQ(start.size() % 2, 0);
    EXPECT_TRUE(start.back().isLowSurrogate());
}

TEST_F(VisibleStart, CharactersWithoutWidthAreLaidOutOnlyToABound)
{
    const QString line(1'000'000, QChar(0x200B)); // zero-width space
    const QStringView start = Start(line, 100);
    EXPECT_LT(start.size(), line.size());
    EXPECT_GE(start.size(), 1 << 16);
}

} // namespace
