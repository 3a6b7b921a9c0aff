// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The translation dialog (平行移動): direction, distance and count; 実行 moves the figure that
// many times, drawing and reporting every step. Hidden, not discarded, between openings.
#include "windows/KeptDialog.h"
#include "windows/RunLatch.h"

#include <memory>

class MainView;
namespace Ui { class frmIdou; }

class TranslationWindow : public KeptDialog {
    Q_OBJECT
public:
    explicit TranslationWindow(MainView& view, QWidget* parent = nullptr);
    ~TranslationWindow() override;


    // 0 x, 1 y, 2 z.
    int direction() const { return direction_; }

    // 実行 (cmdOK); a press during its own run is ignored.
    void Execute();
    void CloseWindow();

private:
    void FirstShowing() override;
    void SetDirection(int direction);

    MainView& view_;
    std::unique_ptr<Ui::frmIdou> ui_;
    int direction_ = 0; // matches the design selection
    RunLatch run_;
};
