// SPDX-License-Identifier: GPL-3.0-or-later
// The display that the no-screen message names: the one the toolkit tries, from the command line
// as the program reads it and the DISPLAY variable.
#include "app/CommandLine.h"
#include "app/ScreenCheck.h"

#include <gtest/gtest.h>

namespace {

// Regression: the message named DISPLAY's display even when -display named another, which the
// toolkit tries instead.
TEST(ScreenCheck, TheDisplayTriedIsTheArgumentsElseTheVariable)
{
    const struct {
        const char* what;
        QStringList arguments; // after the program
        QString variable;      // DISPLAY
        QString name;
        bool fromArgument;
    } cases[] = {
        {"no argument", {}, QStringLiteral(":0"), QStringLiteral(":0"), false},
        {"neither", {}, QString(), QString(), false},
        {"-display before the variable", {QStringLiteral("-display"), QStringLiteral(":5")}, QStringLiteral(":0"),
         QStringLiteral(":5"), true},
        {"--display", {QStringLiteral("--display"), QStringLiteral("host:5.1")}, QString(), QStringLiteral("host:5.1"),
         true},
        {"the last -display", {QStringLiteral("-display"), QStringLiteral(":5"), QStringLiteral("a.usd"),
                               QStringLiteral("--display"), QStringLiteral(":6")},
         QStringLiteral(":0"), QStringLiteral(":6"), true},
        {"an empty -display is none", {QStringLiteral("-display"), QString()}, QStringLiteral(":0"),
         QStringLiteral(":0"), false},
        {"beside -platform", {QStringLiteral("-platform"), QStringLiteral("xcb"), QStringLiteral("-display"),
                              QStringLiteral(":5")},
         QStringLiteral(":0"), QStringLiteral(":5"), true},
        {"-display as the value of -platform", {QStringLiteral("-platform"), QStringLiteral("-display"),
                                                QStringLiteral("a.usd")},
         QStringLiteral(":0"), QStringLiteral(":0"), false},
        {"-display after -- is a file", {QStringLiteral("--"), QStringLiteral("-display")}, QStringLiteral(":0"),
         QStringLiteral(":0"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const CommandLine line = ReadCommandLine(QStringList{QStringLiteral("figuran")} + c.arguments);
        ASSERT_TRUE(line.start) << line.errors.toStdString();
        const TriedDisplay tried = DisplayTried(line.toolkitArguments, c.variable);
        EXPECT_EQ(tried.name, c.name);
        EXPECT_EQ(tried.fromArgument, c.fromArgument);
    }
}

// The toolkit takes no "-display=NAME"; the program refuses it before the toolkit starts, so no
// message ever names that.
TEST(ScreenCheck, AnEqualsDisplayIsRefusedBeforeTheToolkitStarts)
{
    for (const char* argument : {"-display=:5", "--display=:5"}) {
        SCOPED_TRACE(argument);
        const CommandLine line = ReadCommandLine({QStringLiteral("figuran"), QString::fromLatin1(argument)});
        EXPECT_FALSE(line.start);
        EXPECT_EQ(line.exitStatus, kExitBadCommandLine);
    }
}

TEST(ScreenCheck, TheMessageNamesTheDisplayAndWhereItCameFrom)
{
    const struct {
        TriedDisplay display;
        QString japanese;
        QString english;
    } cases[] = {
        {{QStringLiteral(":5"), true}, QStringLiteral("ウィンドウを開けません（-display :5）。"),
         QStringLiteral("cannot connect to a screen (-display :5), so")},
        {{QStringLiteral(":0"), false}, QStringLiteral("ウィンドウを開けません（DISPLAY=:0）。"),
         QStringLiteral("cannot connect to a screen (DISPLAY=:0), so")},
        {{QString(), false}, QStringLiteral("ウィンドウを開けません。"), QStringLiteral("cannot connect to a screen, so")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.display.name.toStdString());
        const QString text = NoScreenText(c.display);
        EXPECT_TRUE(text.startsWith(QStringLiteral("フィグラン: 画面に接続できないので、"))) << text.toStdString();
        EXPECT_TRUE(text.contains(c.japanese)) << text.toStdString();
        EXPECT_TRUE(text.contains(c.english)) << text.toStdString();
        EXPECT_TRUE(text.endsWith(QStringLiteral(", so no window can be opened.\n"))) << text.toStdString();
    }
}

} // namespace
