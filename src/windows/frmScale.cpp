// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/frmScale.h"

#include "model/Program.h"
#include "core/runtime/BasicNumbers.h"
#include "platform/core/QtText.h"
#include "platform/ui/Palette.h"
#include "ui_frmScale.h"
#include "windows/DialogKeys.h"
#include "windows/DialogLook.h"
#include "windows/MainView.h"
#include "windows/OutcomeBox.h"

namespace {

const ControlLook kColours[] = {
    {"", rt::kSysWindowBack, rt::kSysWindowText},
    {"Label2", rt::kSysWindowBack, rt::kSysWindowText},
    {"Label5", rt::kSysWindowBack, rt::kSysWindowText},
    {"cmdOK", rt::kSysWindowBack, rt::kSysWindowText},
};

const FontLook kFonts[] = {kDialogFont};

} // namespace

frmScale::frmScale(MainView& view, QWidget* parent)
    : KeptDialog(parent), view_(view), ui_(std::make_unique<Ui::frmScale>())
{
    ui_->setupUi(this);
    ApplyFonts(*this, kFonts);
    ApplyColours(*this, kColours);

    auto* keys = new DialogKeys(*this);
    keys->Chain({ui_->txtBairitsu, ui_->txtScount, ui_->cmdOK});

    connect(ui_->cmdOK, &QPushButton::clicked, this, &frmScale::cmdOK_Click);
    connect(ui_->btnClose, &QPushButton::clicked, this, &frmScale::btnClose_Click);
}

frmScale::~frmScale() = default;

// Places the dialog at the main window's position and offers 0.8 as the factor. The stored factor
// is not shown, and the count box is left as it is.
void frmScale::Form_Load()
{
    move(view_.mainWindow().pos());
    ui_->txtBairitsu->setText(QStringLiteral("0.8"));
}

void frmScale::cmdOK_Click()
{
    run_.Run([this] {
        float factor = 0;
        int16_t steps = 0;
        // Nothing is stored when a typed number does not fit.
        const bool typedOk = WithOverflowGuard([&] {
            // Both conversions write to locals, so the state still holds its earlier factor and
            // count if either of them overflows.
            factor = rt::CSng(rt::ValTyped(ToUtf16(ui_->txtBairitsu->text())));
            steps = rt::CInt(rt::ValTyped(ToUtf16(ui_->txtScount->text())));
        });
        if (!typedOk)
            return;
        GlobalState& state = view_.program().state;
        // One typed factor serves all three axes: 0.8 is stored as 0.8, 0.8, 0.8. The settings
        // dialog shows and stores the same three values separately, so a run from here replaces
        // any uneven scaling entered there.
        state.bairitsu = Triple{factor, factor, factor};
        state.sCount = steps;
        RunScalingSteps(view_, state.sCount);
    });
}

// Hiding leaves the dialog object and the texts in its boxes in place; nothing typed since the
// last OK reaches the state.
void frmScale::btnClose_Click()
{
    hide();
}
