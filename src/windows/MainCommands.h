// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The commands of the main window that no button carries: their keys, which work wherever the
// focus is in the window, and the drawing area's right-click menu. One table, in
// MainCommands.cpp; each command is a public operation of the main window.
#include <vector>

class MainWindow;
class QMenu;

struct MainCommand {
    const char* name;     // object name of its action, e.g. "actUndo"
    const char16_t* text; // the menu text; nullptr for a key that has no menu entry
    const char* keys;     // its shortcuts in portable text, separated by ';' ("Ctrl+Y;Ctrl+Shift+Z")
    void (MainWindow::*run)();
    bool separatorBefore = false; // a line above it in the menu
    // A setting the command turns on and off: its menu entry shows a check mark when this says so.
    bool (MainWindow::*checked)() const = nullptr;
};

const std::vector<MainCommand>& MainCommands();

// Gives the window an action for every command and returns the menu of those with a text.
QMenu* InstallMainCommands(MainWindow& window);
