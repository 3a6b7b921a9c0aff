// SPDX-License-Identifier: GPL-3.0-or-later
// The built program started as a person starts it from a terminal, with no display at all:
// --help and --version print and exit 0, a wrong command line exits 2 with a message and opens
// nothing. A program that tried to open a window here would fail to start.
#include "ProgramRunFixture.h"

#include "app/CommandLine.h"
#include "app/ScreenCheck.h"

#include <gtest/gtest.h>

namespace {

TEST(ProgramWithoutDisplay, HelpAndVersionPrintAndExitZero)
{
    const struct {
        const char* option;
        QString output;
    } cases[] = {{"--help", HelpText()}, {"-h", HelpText()}, {"--version", VersionText()}, {"-v", VersionText()}};
    for (const auto& c : cases) {
        const ProgramRun run = RunProgram({QString::fromLatin1(c.option)});
        EXPECT_EQ(run.status, 0) << c.option << ": " << run.errors.toStdString();
        EXPECT_EQ(run.output, c.output) << c.option;
        EXPECT_TRUE(run.errors.isEmpty()) << c.option << ": " << run.errors.toStdString();
    }
}

TEST(ProgramWithoutDisplay, WrongCommandLineExitsTwoWithAMessageAndTheUsage)
{
    for (const QStringList& arguments : {QStringList{QStringLiteral("--zoomm")},
                                         QStringList{QStringLiteral("a.usd"), QStringLiteral("b.usd")},
                                         QStringList{QStringLiteral("--zoom"), QStringLiteral("0")},
                                         QStringList{QStringLiteral("--zoom"), QStringLiteral("5")},
                                         QStringList{QStringLiteral("--fullscreen"), QStringLiteral("--zoom"),
                                                     QStringLiteral("abc")}}) {
        const ProgramRun run = RunProgram(arguments);
        EXPECT_EQ(run.status, kExitBadCommandLine) << arguments.join(u' ').toStdString();
        EXPECT_TRUE(run.output.isEmpty());
        EXPECT_EQ(run.errors, ReadCommandLine(QStringList{QStringLiteral("figuran")} + arguments).errors);
    }
}

// Regression: with no display (or one that does not answer), the program ended with an abort
// (status 134) and the toolkit's "Reinstalling the application may fix this problem".
TEST(ProgramWithoutDisplay, AStartWithoutAScreenSaysSoAndExitsOne)
{
    for (const QStringList& arguments : {QStringList{}, QStringList{QStringLiteral("-display"), QStringLiteral(":9999")}}) {
        SCOPED_TRACE(arguments.join(u' ').toStdString());
        const ProgramRun run = RunProgram(arguments);
        EXPECT_EQ(run.status, kExitNoScreen);
        EXPECT_TRUE(run.errors.contains(QStringLiteral("画面に接続できない"))) << run.errors.toStdString();
        EXPECT_TRUE(run.errors.contains(QStringLiteral("cannot connect to a screen"))) << run.errors.toStdString();
        EXPECT_FALSE(run.errors.contains(QStringLiteral("Reinstalling"))) << run.errors.toStdString();
    }
}

// Regression: the message named DISPLAY's display when -display named the one the toolkit tried.
TEST(ProgramWithoutDisplay, AStartWithoutAScreenNamesTheDisplayTried)
{
    const struct {
        QStringList arguments;
        QString named;
        QString notNamed;
    } cases[] = {
        {{QStringLiteral("-display"), QStringLiteral(":9999")}, QStringLiteral("(-display :9999)"),
         QStringLiteral(":9998")},
        {{}, QStringLiteral("(DISPLAY=:9998)"), QStringLiteral(":9999")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const ProgramRun run = RunProgram(c.arguments, {}, QStringLiteral(":9998"));
        EXPECT_EQ(run.status, kExitNoScreen);
        EXPECT_TRUE(run.errors.contains(c.named)) << run.errors.toStdString();
        EXPECT_FALSE(run.errors.contains(c.notNamed)) << run.errors.toStdString();
    }
}

// Regression: `--help >/dev/full` exited 0 though nothing was written.
TEST(ProgramWithoutDisplay, HelpThatCannotBeWrittenExitsOneAndSaysSo)
{
    for (const char* option : {"--help", "--version"}) {
        const ProgramRun run = RunProgram({QString::fromLatin1(option)}, QStringLiteral("/dev/full"));
        EXPECT_EQ(run.status, 1) << option;
        EXPECT_TRUE(run.errors.contains(QStringLiteral("cannot write to the standard output"))) << run.errors.toStdString();
    }
}

} // namespace
