// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/ScalingWindow.h"

#include "core/actions/TransformationRuns.h"
#include "platform/core/QtText.h"
#include "platform/ui/Palette.h"
#include "ui_frmScale.h"
#include "windows/DialogKeys.h"
#include "windows/DialogLook.h"
#include "windows/MainView.h"
#include "windows/RunDriver.h"
#include "windows/Zoom.h"

namespace {

// Passes a factor and a count, as typed, to a core scaling run. Execute drives that run to its end
// under the latch run_, so a press arriving during a yield starts no second one. Closing only
// hides the dialog, and both texts stay for the next opening.
const ControlLook kColours[] = {
    {"", rt::kSysWindowBack, rt::kSysWindowText},
    {"Label2", rt::kSysWindowBack, rt::kSysWindowText},
    {"Label5", rt::kSysWindowBack, rt::kSysWindowText},
    {"cmdOK", rt::kSysWindowBack, rt::kSysWindowText},
};

const FontLook kFonts[] = {kDialogFont};

} // namespace

ScalingWindow::ScalingWindow(MainView& view, QWidget* parent)
    : KeptDialog(parent), view_(view), ui_(std::make_unique<Ui::frmScale>())
{
    ui_->setupUi(this);
    MarkAsForm(*this);
    ApplyFonts(*this, kFonts);
    ApplyColours(*this, kColours);

    auto* keys = new DialogKeys(*this);
    keys->CloseWith(ui_->btnClose);
    keys->Chain({ui_->txtBairitsu, ui_->txtScount, ui_->cmdOK});

    connect(ui_->cmdOK, &QPushButton::clicked, this, &ScalingWindow::Execute);
    connect(ui_->btnClose, &QPushButton::clicked, this, &ScalingWindow::CloseWindow);
}

ScalingWindow::~ScalingWindow() = default;

void ScalingWindow::FirstShowing()
{
    move(view_.mainWindow().pos());
    // Only the factor is preset here; the count keeps the text it has from the design.
    ui_->txtBairitsu->setText(QStringLiteral("0.8"));
}

void ScalingWindow::Execute()
{
    run_.Run([this] {
        // The box texts go over unparsed, so reading them as numbers is left to the run.
        Drive(ScalingRun(view_.session(), ToUtf16(ui_->txtBairitsu->text()), ToUtf16(ui_->txtScount->text())));
    });
}

void ScalingWindow::CloseWindow()
{
    hide();
}
