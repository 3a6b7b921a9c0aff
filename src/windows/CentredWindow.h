// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dialog of the transformations about any centre, line or plane (中心・軸・面を決めて移動,
// frmKijun; opened from the drawing area's menu): the kind and how its line or plane is given,
// the boxes the core's look of that kind shows, 実行, and the geometry shown over the drawing
// while the dialog is open. Hidden, not discarded, between openings.
#include "windows/KeptDialog.h"
#include "windows/RunLatch.h"

#include <memory>

class MainView;
struct CentredFields;
namespace Ui { class frmKijun; }

class CentredWindow : public KeptDialog {
    Q_OBJECT
public:
    explicit CentredWindow(MainView& view, QWidget* parent = nullptr);
    ~CentredWindow() override;

    // The boxes and choices as they stand.
    CentredFields Fields() const;

    // 実行 (cmdOK); a press during its own run is ignored.
    void Execute();
    void CloseWindow();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void FirstShowing() override;
    // A kind chosen in cboKind: its boxes as its parameters last ran, and its look.
    void KindChosen(int kind);
    void ShowLook();
    // The geometry over the drawing follows the boxes.
    void FollowFields();

    MainView& view_;
    std::unique_ptr<Ui::frmKijun> ui_;
    RunLatch run_;
    bool filling_ = false; // the boxes are being set from code
};
