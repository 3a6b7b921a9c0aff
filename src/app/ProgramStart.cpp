// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ProgramStart.h"

#include "app/CommandLine.h"
#include "windows/Pictures.h"
#include "windows/frmMain.h"

#include <QApplication>

void SetProgramIdentity()
{
    // The window class on X11 is the application name. The display name is not set: the toolkit
    // would append it to every window title, and the main window's caption is fixed.
    QCoreApplication::setApplicationName(kDesktopId);
    QCoreApplication::setApplicationVersion(QStringLiteral(FIGURAN_VERSION));
    QGuiApplication::setDesktopFileName(kDesktopId);
    QApplication::setWindowIcon(ProgramIcon());
}

void StartProgram(frmMain& main, const StartOptions& options)
{
    main.Start();
    if (!options.file.isEmpty())
        main.LoadFigureFile(options.file);
}
