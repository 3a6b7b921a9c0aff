// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/LoadWindow.h"

#include "core/actions/Session.h"
#include "platform/core/QtText.h"
#include "platform/ui/Palette.h"
#include "ui_frmLoad.h"
#include "windows/FileDialogSetUp.h"
#include "windows/MainView.h"

namespace {

// The lowest byte is red and the third is blue, so 0x00FFC0C0 reads as blue 255, green 192, red
// 192.
constexpr uint32_t kLightBlue = 0x00FFC0C0u;  // red 192, green 192, blue 255
constexpr uint32_t kLightGreen = 0x00C0FFC0u; // red 192, green 255, blue 192

const ControlLook kColours[] = {
    {"", rt::kSysWindowBack, rt::kSysWindowText},
    {"Label1", kLightBlue, rt::kSysWindowText},
    {"Label2", kLightBlue, rt::kSysWindowText},
    {"Label3", kLightBlue, rt::kSysWindowText},
    {"Label4", kLightBlue, rt::kSysWindowText},
    {"Label5", kLightBlue, rt::kSysWindowText},
    {"Label7", kLightBlue, rt::kSysWindowText},
    {"Label6", kLightGreen, rt::kSysWindowText},
    {"lblFileSpec", rt::kSysWindowBack, rt::kSysWindowText},
    {"lblPath", rt::kSysWindowBack, rt::kSysWindowText},
};

} // namespace

LoadWindow::LoadWindow(MainView& view, QWidget* parent)
    : QDialog(parent), view_(view), ui_(std::make_unique<Ui::frmLoad>())
{
    picker_ = SetUpFileDialog(*this, *ui_, FilePickerKind::Load, ToQString(view_.session().program().programFolder), kColours);
    move(view_.mainWindow().pos());
    picker_->Open();
}

// Defined here because the header only declares Ui::frmLoad, and destroying ui_ needs the complete
// type.
LoadWindow::~LoadWindow() = default;

// An empty name still accepts the dialog, so a caller must test chosenPath() rather than the
// result of exec().
void LoadWindow::Confirm()
{
    // Whether the file is there is found out when the main window reads it.
    chosenPath_ = picker_->typedText().isEmpty() ? QString() : picker_->TypedPath();
    accept();
}

void LoadWindow::Cancel()
{
    chosenPath_.clear();
    // Names the base class on purpose: the override below calls Cancel, and a plain reject() would
    // recurse without end.
    QDialog::reject();
}

void LoadWindow::reject()
{
    Cancel();
}
