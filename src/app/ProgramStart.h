// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the program presents itself to the desktop, and its start with the main window.
#include <QString>

struct StartOptions;
class MainWindow;

// The desktop entry's id: also the window class on X11 and the application id on Wayland, so
// that a dock ties the window to its launcher.
inline const QString kDesktopId = QStringLiteral("jp.figuran.Figuran");

// Names the running program after its desktop entry. Once the QApplication exists, before any
// window.
void SetProgramIdentity();

// The main window's start-up at the zoom and in the full screen asked for, then the figure file
// asked for on the command line, read as LOAD reads it: its path on row 1 of the report panel, or
// the reader's message and the start-up figure kept. The program's icon follows the first frame.
void StartProgram(MainWindow& main, const StartOptions& options);
