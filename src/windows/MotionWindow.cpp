// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/MotionWindow.h"

#include "core/actions/Presentation.h"
#include "core/actions/Session.h"
#include "platform/ui/Palette.h"
#include "ui_frmUgoki.h"
#include "windows/DialogKeys.h"
#include "windows/DialogLook.h"
#include "windows/MainView.h"
#include "windows/Zoom.h"

namespace {

// Offers the durations of a moving step as five option buttons and hands a choice to the session's
// presentation as soon as it is made, so closing has nothing left to apply. Buttons and durations
// are paired by index alone: the constructor and FirstShowing both walk Choices() beside
// Presentation::MotionChoices(), so the two orders must stay alike.
const ControlLook kColours[] = {
    {"", rt::kSysWindowBack, rt::kSysWindowText},
    {"lblUgoki", rt::kSysWindowBack, rt::kSysWindowText},
};

const FontLook kFonts[] = {kDialogFont};

} // namespace

MotionWindow::MotionWindow(MainView& view, QWidget* parent)
    : KeptDialog(parent), view_(view), ui_(std::make_unique<Ui::frmUgoki>())
{
    ui_->setupUi(this);
    MarkAsForm(*this);
    ApplyFonts(*this, kFonts);
    ApplyColours(*this, kColours);

    const std::span<const int> times = Presentation::MotionChoices();
    const std::array<QRadioButton*, 5> choices = Choices();
    // Ends at the shorter list: with fewer than five durations the last buttons stay unconnected.
    for (size_t i = 0; i < choices.size() && i < times.size(); ++i) {
        connect(choices[i], &QRadioButton::toggled, this, [this, time = times[i]](bool on) {
            // The button that loses the selection raises toggled too; without this test it would
            // set its own duration.
            if (on)
                view_.session().presentation().SetMotion(time);
        });
    }
    connect(ui_->btnClose, &QPushButton::clicked, this, &MotionWindow::CloseWindow);
    (new DialogKeys(*this))->CloseWith(ui_->btnClose);
}

MotionWindow::~MotionWindow() = default;

std::array<QRadioButton*, 5> MotionWindow::Choices() const
{
    return {ui_->optOff, ui_->opt05, ui_->opt1, ui_->opt2, ui_->opt4};
}

void MotionWindow::FirstShowing()
{
    move(view_.mainWindow().pos());
    const std::span<const int> times = Presentation::MotionChoices();
    const int now = view_.session().presentation().motionMilliseconds();
    const std::array<QRadioButton*, 5> choices = Choices();
    // A duration equal to none of the choices checks no button here.
    for (size_t i = 0; i < choices.size() && i < times.size(); ++i)
        if (times[i] == now)
            choices[i]->setChecked(true);
}

void MotionWindow::CloseWindow()
{
    hide();
}
