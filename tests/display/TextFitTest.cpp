// SPDX-License-Identifier: GPL-3.0-or-later
// How much of a text line is laid out: what can show in the room to the right of the point,
// measured in the desktop's fonts.
#include "core/drawing/TextFit.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/QtText.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
#include <gtest/gtest.h>

namespace {

// Checks how long a start of a line rt::VisibleStart keeps for a given room, against widths that
// Qt measures itself. Start() lends the line's UTF-16 units to the function and cuts the caller's
// own view to the length returned, so the string passed in must outlive the result. The font is
// built from the description, which therefore has to be declared first.
class VisibleStart : public ::testing::Test {
protected:
    QImage device{QSize(10, 10), QImage::Format_RGB32};
    rt::FontDescription description{u"ＭＳ ゴシック", 14.25, true};
    QFont font = rt::ClassicFont(description);
    rt::QtTextServices text;

    double Width(QStringView line) { return QFontMetricsF(font, &device).horizontalAdvance(line.toString()); }
    QStringView Start(QStringView line, double room)
    {
        const std::u16string_view units(reinterpret_cast<const char16_t*>(line.utf16()), static_cast<size_t>(line.size()));
        const std::u16string_view start = rt::VisibleStart(units, description, text, room);
        return line.left(static_cast<qsizetype>(start.size()));
    }
};

TEST_F(VisibleStart, ShortLinesAreLaidOutWhole)
{
    const QString line(256, u'A');
    // 256 letters are far wider than 10, yet none is dropped: a line this short is not cut for its
    // width.
    EXPECT_EQ(Start(line, 10).size(), line.size());
    EXPECT_EQ(Start(u"図形", 1).size(), 2);
}

TEST_F(VisibleStart, LongLinesAreCutJustPastTheRoom)
{
    for (const double room : {1.0, 200.0, 5000.0}) {
        const QString line(1'000'000, u'A');
        const QStringView start = Start(line, room);
        EXPECT_GT(Width(start), room + QFontMetricsF(font, &device).maxWidth()) << room;
        // At most twice the letters that fill the room plus 256: for a room of 1 that is little
        // more than 512 out of a million.
        EXPECT_LE(start.size(), 2 * (room / Width(u"A") + 256)) << room;
    }
}

TEST_F(VisibleStart, NothingShowsWithoutRoom)
{
    // Having no room outweighs the rule that short lines stay whole.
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
    // The width stays at 0 and never passes the room, so only a limit on the count, 65536 units or
    // more, can end the search.
    EXPECT_LT(start.size(), line.size());
    EXPECT_GE(start.size(), 1 << 16);
}

TEST_F(VisibleStart, TheDesktopsTextMeasuresAsTheToolkitDoes)
{
    EXPECT_EQ(text.LineHeight(description), QFontMetrics(font).height());
    EXPECT_EQ(text.WidestCharacter(description), QFontMetricsF(font, &device).maxWidth());
    EXPECT_EQ(text.Advance(u"平行移動( 1, 0, 0)", description), Width(u"平行移動( 1, 0, 0)"));
    // An empty family is the toolkit's default font.
    EXPECT_EQ(text.LineHeight(rt::FontDescription{}), QFontMetrics(QFont()).height());
}

} // namespace
