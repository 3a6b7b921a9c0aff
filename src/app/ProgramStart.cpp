// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ProgramStart.h"

#include "app/CommandLine.h"
#include "windows/Pictures.h"
#include "core/actions/LessonRecorder.h"
#include "windows/MainWindow.h"

#include <QApplication>

void SetProgramIdentity()
{
    // The window class on X11 is the application name. The display name is not set: the toolkit
    // would append it to every window title, and the main window's caption is fixed.
    QCoreApplication::setApplicationName(kDesktopId);
    QCoreApplication::setApplicationVersion(QStringLiteral(FIGURAN_VERSION));
    QGuiApplication::setDesktopFileName(kDesktopId);
}

void StartProgram(MainWindow& main, const StartOptions& options)
{
    // Before the window is first shown, so that it opens at its size.
    main.SetZoom(options.zoom);
    if (options.fullScreen)
        main.ToggleFullScreen();
    // The icon of windows without one of their own (the main window has its own), once the
    // first frame is up. Only a box about the catalogue can open before it, and goes without.
    QObject::connect(&main, &MainWindow::firstFrameShown, [] { QApplication::setWindowIcon(ProgramIcon()); });
    main.Start();
    if (!options.file.isEmpty()) {
        main.LoadFigureFile(options.file);
        // The start with the file is the lesson's first state: the catalogue figure it replaced
        // was never on the screen.
        main.lesson().ForgetHistory();
    }
}
