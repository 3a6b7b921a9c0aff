// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The reflection dialog (対称移動): in the x, y or z axis, in the origin, or in a free axis typed
// into three boxes that show only for that kind; 実行 reflects once, then draws and reports.
// Hidden, not discarded, between openings.
#include "windows/KeptDialog.h"
#include "windows/RunLatch.h"

#include <memory>

class MainView;
namespace Ui { class frmTaisho; }

class ReflectionWindow : public KeptDialog {
    Q_OBJECT
public:
    explicit ReflectionWindow(MainView& view, QWidget* parent = nullptr);
    ~ReflectionWindow() override;


    // 0 x axis, 1 y axis, 2 z axis, 3 origin, 4 free axis.
    int kind() const { return kind_; }

    // 実行 (cmdOk); a press during its own run is ignored.
    void Execute();
    void CloseWindow();

private:
    void FirstShowing() override;
    void SetKind(int kind);

    MainView& view_;
    std::unique_ptr<Ui::frmTaisho> ui_;
    int kind_ = 0; // matches the design selection
    RunLatch run_;
};
