// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window started as the program starts, from a catalogue folder of the test's choice.
#include "core/model/Program.h"
#include "support/DesktopCanvas.h"
#include "support/ScriptedMsgBox.h"
#include "windows/MainWindow.h"

#include <QImage>
#include <QString>
#include <gtest/gtest.h>
#include <memory>

class QWidget;

namespace mainwindow {

// A control of the window by object name; fails the test when it is missing.
QWidget* Control(const MainWindow& window, const char* name);
void LeftClick(QWidget* widget);

// The drawing area as a fresh clear to the axes followed by DrawGraph would leave it for the
// program's current figure and state.
QImage FreshDrawing(const Program& program, bool circles);
// The drawing area with the axes of the current view alone.
QImage AxesOnly(const Program& program);

// Pixels of the report panel's text colour in rows [top, bottom] of the panel.
int TextPixelsInRows(MainWindow& window, int top, int bottom);
// Whether some pixel of column x between rows top and bottom has palette colour index.
bool ColumnHasColour(const QImage& image, int x, int top, int bottom, int index);

} // namespace mainwindow

class MainWindowTest : public ::testing::Test {
protected:
    // Starts the window on the shipped catalogue.
    void SetUp() override;
    void TearDown() override;

    // Starts the window on folder (SetUp does this with the shipped data).
    void StartOn(const QString& folder);

    QImage Canvas() const;
    // The window's program: its state and figure.
    Program& program() { return window->program(); }

    ScriptedMsgBox boxes; // made before the window, so every box of the test is scripted
    std::unique_ptr<MainWindow> window;
    int endRequests = 0;
};
