// SPDX-License-Identifier: GPL-3.0-or-later
// The built program started as a person starts it from a terminal, with no display at all:
// --help and --version print and exit 0, a wrong command line exits 2 with a message and opens
// nothing. A program that tried to open a window here would fail to start.
#include "app/CommandLine.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

namespace {

struct ProgramRun {
    int status = -1;
    QString output;
    QString errors;
};

ProgramRun RunProgram(const QStringList& arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QCoreApplication::applicationDirPath() + QStringLiteral("/figuran"), arguments);
    ProgramRun run;
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit) {
        process.kill();
        process.waitForFinished();
        ADD_FAILURE() << "the program did not end by itself";
        return run;
    }
    run.status = process.exitCode();
    run.output = QString::fromUtf8(process.readAllStandardOutput());
    run.errors = QString::fromUtf8(process.readAllStandardError());
    return run;
}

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

} // namespace
