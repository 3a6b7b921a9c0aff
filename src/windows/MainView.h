// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the dialogs need from the main window, and nothing more: the program object, the drawing
// and the report panel. The main window implements it; a dialog holds a MainView&, never the
// main window itself.
#include "model/Outcome.h"
#include <QString>

struct Program;
class ActionLog;
class QWidget;

class MainView {
public:
    virtual ~MainView() = default;

    virtual Program& program() = 0;
    // The window the dialogs open over: they take its top-left corner.
    virtual QWidget& mainWindow() = 0;

    // Draws the figure over what the drawing area shows (DrawGraph).
    virtual void DrawGraph() = 0;
    // The continuous transformation with the state's command string and passes; refusals have
    // been told, an overflow ended the run and is returned, not told.
    virtual Outcome DrawRepeat() = 0;
    // Prints a report line at the report panel's current point.
    virtual void PrintReport(const QString& line) = 0;
    // Clears the drawing area to the axes and draws the figure (表示).
    virtual void cmdDispAll_Click() = 0;
    // Clears the drawing area to the axes alone (消去).
    virtual void cmdSenClear_Click() = 0;
    // Where a 実行 opens its user action (windows/UserAction.h), one undoable step.
    virtual ActionLog& actionLog() = 0;

protected:
    MainView() = default;
    MainView(const MainView&) = default;
    MainView& operator=(const MainView&) = default;
};
