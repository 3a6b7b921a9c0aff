// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The scaling dialog (拡大・縮小): one factor for all three directions and a count; 実行 scales
// the figure about the origin that many times, drawing and reporting every step. Hidden, not
// discarded, between openings.
#include "windows/RunLatch.h"

#include "windows/KeptDialog.h"
#include <memory>

class MainView;
namespace Ui { class frmScale; }

class ScalingWindow : public KeptDialog {
    Q_OBJECT
public:
    explicit ScalingWindow(MainView& view, QWidget* parent = nullptr);
    ~ScalingWindow() override;


    // 実行 (cmdOK); a press during its own run is ignored.
    void Execute();
    void CloseWindow();

private:
    void FirstShowing() override;

    MainView& view_;
    std::unique_ptr<Ui::frmScale> ui_;
    RunLatch run_;
};
