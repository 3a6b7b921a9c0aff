// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dialog of the steps that move (動き, frmUgoki; opened from the drawing area's menu): how
// long each transformation step is seen moving before it is drawn, or 動かさない, the classic
// instant step. Its choice is the session's (Presentation::SetMotion) at once.
#include "windows/KeptDialog.h"

#include <QRadioButton>

#include <array>

#include <memory>

class MainView;
namespace Ui { class frmUgoki; }

class MotionWindow : public KeptDialog {
    Q_OBJECT
public:
    explicit MotionWindow(MainView& view, QWidget* parent = nullptr);
    ~MotionWindow() override;

    void CloseWindow();

private:
    void FirstShowing() override;
    // The option buttons in the order of Presentation::MotionChoices.
    std::array<QRadioButton*, 5> Choices() const;

    MainView& view_;
    std::unique_ptr<Ui::frmUgoki> ui_;
};
