// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the dialogs need from the main window, and nothing more: the session whose runs their
// buttons start (core/actions), and the window they open over. The main window implements it; a
// dialog holds a MainView&, never the main window itself.
class QWidget;
class Session;

class MainView {
public:
    virtual ~MainView() = default;

    virtual Session& session() = 0;
    // The window the dialogs open over: they take its top-left corner.
    virtual QWidget& mainWindow() = 0;

protected:
    MainView() = default;
    MainView(const MainView&) = default;
    MainView& operator=(const MainView&) = default;
};
