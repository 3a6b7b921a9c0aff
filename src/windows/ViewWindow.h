// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 見え方 window: where the three-dimensional view is seen from (見取図, 正面図, 平面図,
// 側面図, or the turn a drag gave), the axes whole, the grid, the hidden edges dashed, the scale
// fitted to everything drawn or put back. Not modal, opened from the drawing area's menu; each
// of its commands is the core's (core/actions/ViewCommands.h). While it is open, a drag on the
// drawing area turns the view even from the classic one (windows/ViewMouse.h).
#include <QDialog>

#include <memory>

class Session;
class SessionSignals;
namespace Ui { class frmView; }

class ViewWindow : public QDialog {
    Q_OBJECT
public:
    ViewWindow(Session& session, SessionSignals& sessionSignals, QWidget* parent = nullptr);
    ~ViewWindow() override;

    // The texts and boxes as the state has them now.
    void Refresh();

private:
    Session& session_;
    std::unique_ptr<Ui::frmView> ui_;
};

// Shows the 見え方 window beside the main window's drawing area, making it at the first call.
void ShowViewWindow(std::unique_ptr<ViewWindow>& window, Session& session, SessionSignals& sessionSignals, QWidget& main);
