// SPDX-License-Identifier: GPL-3.0-or-later
// Palette, colour numbers, fonts, yields and the busy pointer.
#include "platform/ui/Palette.h"
#include "platform/ui/Yield.h"
#include "support/YieldObserverScope.h"

#include <gtest/gtest.h>

#include "platform/ui/Fonts.h"

#include <QCursor>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPalette>
#include <QTimer>

namespace {

struct PaletteCase {
    int index;
    QRgb rgb;
};

const PaletteCase kPalette[] = {
    {0, 0x000000}, {1, 0x000080}, {2, 0x008000}, {3, 0x008080}, {4, 0x800000}, {5, 0x800080},
    {6, 0x808000}, {7, 0xC0C0C0}, {8, 0x808080}, {9, 0x0000FF}, {10, 0x00FF00}, {11, 0x00FFFF},
    {12, 0xFF0000}, {13, 0xFF00FF}, {14, 0xFFFF00}, {15, 0xFFFFFF},
    {16, 0x000000}, {28, 0xFF0000}, {31, 0xFFFFFF}, {-1, 0xFFFFFF}, {-4, 0xFF0000},
};

TEST(Palette, SixteenColoursWrapModuloSixteen)
{
    for (const PaletteCase& c : kPalette)
        EXPECT_EQ(rt::PaletteColour(c.index).rgb() & 0xFFFFFFu, c.rgb) << c.index;
}

TEST(Palette, ColourNumbersAreBlueGreenRed)
{
    EXPECT_EQ(rt::ColourFromNumber(0x00FF0000u), QColor(0, 0, 255));
    EXPECT_EQ(rt::ColourFromNumber(0x000000FFu), QColor(255, 0, 0));
    EXPECT_EQ(rt::ColourFromNumber(0x0000FF00u), QColor(0, 255, 0));
    EXPECT_EQ(rt::ColourFromNumber(0x00123456u), QColor(0x56, 0x34, 0x12));
}

TEST(Palette, SystemColoursComeFromTheDesktopPalette)
{
    const QPalette desktop = QGuiApplication::palette();
    EXPECT_EQ(rt::ColourFromNumber(rt::kSysWindowBack), desktop.color(QPalette::Active, QPalette::Base));
    EXPECT_EQ(rt::ColourFromNumber(rt::kSysWindowText), desktop.color(QPalette::Active, QPalette::Text));
    // The usual scheme: white window back, black window text.
    EXPECT_EQ(rt::ColourFromNumber(rt::kSysWindowBack), QColor(Qt::white));
    EXPECT_EQ(rt::ColourFromNumber(rt::kSysWindowText), QColor(Qt::black));
    // An unknown system colour still gives a colour.
    EXPECT_TRUE(rt::ColourFromNumber(0x80000063u).isValid());
}

struct FontCase {
    const char16_t* family;
    double points;
    int pixels;
    bool bold;
    const char* installed; // the installed family it falls back to
};

const FontCase kFonts[] = {
    {u"System", 13.5, 18, true, "IPAGothic"},
    {u"ＭＳ ゴシック", 14.25, 19, true, "IPAGothic"},
    {u"ＭＳ Ｐゴシック", 9, 12, false, "IPAPGothic"},
    {u"ＭＳ Ｐゴシック", 12, 16, true, "IPAPGothic"},
};

TEST(Fonts, ClassicFontsFallBackToInstalledJapaneseFontsAtNinetySixDpi)
{
    for (const FontCase& c : kFonts) {
        const QFont font = rt::ClassicFont(QString::fromUtf16(c.family), c.points, c.bold);
        EXPECT_EQ(font.pixelSize(), c.pixels) << c.points;
        EXPECT_EQ(font.bold(), c.bold);
        EXPECT_EQ(QFontInfo(font).family(), QString::fromLatin1(c.installed)) << c.installed;
        // Japanese text has real glyphs, not empty boxes.
        const QFontMetrics metrics(font);
        EXPECT_TRUE(metrics.inFontUcs4(U'お'));
        EXPECT_TRUE(metrics.inFontUcs4(U'ｘ'));
    }
    // "System" is bold even when not asked for.
    EXPECT_TRUE(rt::ClassicFont(QStringLiteral("System"), 13.5).bold());
}

TEST(Yield, DoEventsRunsPendingEventsInsideAYieldAndCountsTheDepth)
{
    int seenDepth = -1;
    QTimer::singleShot(0, [&] { seenDepth = rt::YieldDepth(); });
    EXPECT_EQ(rt::YieldDepth(), 0);
    for (int i = 0; i < 10 && seenDepth < 0; ++i)
        rt::DoEvents();
    EXPECT_EQ(seenDepth, 1);
    EXPECT_EQ(rt::YieldDepth(), 0);

    int observed = 0;
    int nestedDepth = 0;
    {
        YieldObserverScope scope([&] {
            ++observed;
            if (observed == 1) {
                rt::DoEvents();
            } else {
                nestedDepth = rt::YieldDepth();
            }
        });
        rt::DoEvents();
    }
    EXPECT_EQ(observed, 2);
    EXPECT_EQ(nestedDepth, 2);
    rt::DoEvents();
    EXPECT_EQ(observed, 2);
}

TEST(Yield, MousePointerIsAnAssignmentNotAStack)
{
    ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
    rt::SetMousePointer(rt::PointerBusy);
    rt::SetMousePointer(rt::PointerBusy);
    EXPECT_EQ(rt::CurrentMousePointer(), 11);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    rt::SetMousePointer(rt::PointerDefault);
    EXPECT_EQ(rt::CurrentMousePointer(), 0);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    rt::SetMousePointer(rt::PointerDefault);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(Yield, AHeldPointerIsRecordedAndShownWhenReleased)
{
    ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
    rt::HoldMousePointer(true);
    rt::SetMousePointer(rt::PointerBusy);
    EXPECT_EQ(rt::CurrentMousePointer(), 11);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    rt::HoldMousePointer(false);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);

    // Held while busy: the busy pointer stays until the release shows the default one.
    rt::HoldMousePointer(true);
    rt::SetMousePointer(rt::PointerDefault);
    EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);
    rt::HoldMousePointer(false);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    // Busy and back within the hold: nothing shown at all.
    rt::HoldMousePointer(true);
    rt::SetMousePointer(rt::PointerBusy);
    rt::SetMousePointer(rt::PointerDefault);
    rt::HoldMousePointer(false);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

} // namespace
