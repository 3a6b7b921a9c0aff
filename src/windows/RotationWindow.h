// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rotation dialog (回転移動): axis (x, y or z, carried in three hidden boxes), angle in
// degrees and count; 実行 turns the figure that many times, drawing and reporting every step.
// Hidden, not discarded, between openings.
#include "windows/KeptDialog.h"
#include "windows/RunLatch.h"

#include <QPixmap>
#include <memory>

class MainView;
namespace Ui { class frmRotate; }

class RotationWindow : public KeptDialog {
    Q_OBJECT
public:
    explicit RotationWindow(MainView& view, QWidget* parent = nullptr);
    ~RotationWindow() override;


    // 実行 (cmdOK); a press during its own run is ignored.
    void Execute();
    void CloseWindow();

protected:
    // The dialog's picture, at its top left corner behind the controls.
    void paintEvent(QPaintEvent* event) override;

private:
    void FirstShowing() override;
    void SetAxisBoxes(int axis);

    MainView& view_;
    std::unique_ptr<Ui::frmRotate> ui_;
    QPixmap picture_;
    QPixmap zoomedPicture_; // the picture at the window's zoom
    double zoomedScale_ = 1.0;
    RunLatch run_;
};
