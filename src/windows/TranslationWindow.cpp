// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/TranslationWindow.h"

#include "core/actions/TransformationRuns.h"
#include "platform/core/QtText.h"
#include "platform/ui/Palette.h"
#include "ui_frmIdou.h"
#include "windows/DialogKeys.h"
#include "windows/DialogLook.h"
#include "windows/MainView.h"
#include "windows/RunDriver.h"
#include "windows/Zoom.h"

namespace {

const ControlLook kColours[] = {
    {"", rt::kSysWindowBack, rt::kSysWindowText},
    {"optXjiku", rt::kSysWindowBack, rt::kSysWindowText},
    {"optYjiku", rt::kSysWindowBack, rt::kSysWindowText},
    {"optZjiku", rt::kSysWindowBack, rt::kSysWindowText},
    {"Label1", rt::kSysWindowBack, rt::kSysWindowText},
    {"Label6", rt::kSysWindowBack, rt::kSysWindowText},
    {"cmdOK", rt::kSysWindowBack, rt::kSysWindowText},
};

const FontLook kFonts[] = {kDialogFont};

} // namespace

TranslationWindow::TranslationWindow(MainView& view, QWidget* parent)
    : KeptDialog(parent), view_(view), ui_(std::make_unique<Ui::frmIdou>())
{
    ui_->setupUi(this);
    MarkAsForm(*this);
    ApplyFonts(*this, kFonts);
    ApplyColours(*this, kColours);

    auto* keys = new DialogKeys(*this);
    keys->CloseWith(ui_->btnClose);
    keys->Chain({ui_->txtKyori, ui_->txtICount, ui_->cmdOK});

    const std::pair<QRadioButton*, int> options[] = {
        {ui_->optXjiku, 0}, {ui_->optYjiku, 1}, {ui_->optZjiku, 2}};
    for (auto [option, dir] : options) {
        connect(option, &QRadioButton::toggled, this, [this, dir = dir](bool on) {
            if (on)
                SetDirection(dir);
        });
    }
    connect(ui_->cmdOK, &QPushButton::clicked, this, &TranslationWindow::Execute);
    connect(ui_->btnClose, &QPushButton::clicked, this, &TranslationWindow::CloseWindow);
}

TranslationWindow::~TranslationWindow() = default;

void TranslationWindow::FirstShowing()
{
    move(view_.mainWindow().pos());
    ui_->txtICount->setText(QStringLiteral("1"));
}

void TranslationWindow::SetDirection(int direction)
{
    direction_ = direction;
    ui_->txtKyori->setFocus(Qt::OtherFocusReason);
}

void TranslationWindow::Execute()
{
    run_.Run([this] {
        Drive(TranslationRun(view_.session(), direction_, ToUtf16(ui_->txtKyori->text()),
                             ToUtf16(ui_->txtICount->text())));
    });
}

void TranslationWindow::CloseWindow()
{
    hide();
}
