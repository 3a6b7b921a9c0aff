// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The built program started as a person starts it from a terminal with no display at all.
#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

struct ProgramRun {
    int status = -1;
    QString output;
    QString errors;
};

// Runs the program beside the test with arguments, without DISPLAY, WAYLAND_DISPLAY,
// QT_QPA_PLATFORM and XDG_RUNTIME_DIR (display, when given, is DISPLAY's value); a program that
// does not end by itself within 30 s fails the test. With outputFile, the standard output goes
// into that file.
inline ProgramRun RunProgram(const QStringList& arguments, const QString& outputFile = {},
                             const QString& display = {})
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR"})
        environment.remove(QString::fromLatin1(name));
    if (!display.isEmpty())
        environment.insert(QStringLiteral("DISPLAY"), display);
    QProcess process;
    process.setProcessEnvironment(environment);
    if (!outputFile.isEmpty())
        process.setStandardOutputFile(outputFile);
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
