// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/SaveWindow.h"

#include "core/actions/FileRuns.h"
#include "core/actions/Session.h"
#include "platform/core/QtText.h"
#include "platform/ui/Palette.h"
#include "ui_frmSave.h"
#include "windows/FileDialogSetUp.h"
#include "windows/MainView.h"
#include "windows/RunDriver.h"

namespace {

// Lets the user pick a folder and name, then saves the session's figure through a core run. The
// picker supplies both parts of the target, and the run's result decides in Confirm whether the
// dialog closes. The picker is set up and opened in the constructor, so it is ready before
// SaveFigure reads it.
constexpr uint32_t kPink = 0x00FFC0FFu;       // red 255, green 192, blue 255
constexpr uint32_t kLightGreen = 0x00C0FFC0u; // red 192, green 255, blue 192
constexpr uint32_t kWhite = 0x00FFFFFFu;

const ControlLook kColours[] = {
    {"", kWhite, rt::kSysWindowText},
    {"Label2", kPink, rt::kSysWindowText},
    {"Label3", kPink, rt::kSysWindowText},
    {"Label5", kPink, rt::kSysWindowText},
    {"lblFile", kPink, rt::kSysWindowText},
    {"Label4", kPink, rt::kSysWindowText},
    {"Label6", kPink, rt::kSysWindowText},
    {"Label1", kLightGreen, rt::kSysWindowText},
    {"lblFileSpec", rt::kSysWindowBack, rt::kSysWindowText},
    {"lblPath", rt::kSysWindowBack, rt::kSysWindowText},
};


} // namespace

SaveWindow::SaveWindow(MainView& view, QWidget* parent)
    : QDialog(parent), view_(view), ui_(std::make_unique<Ui::frmSave>())
{
    picker_ = SetUpFileDialog(*this, *ui_, FilePickerKind::Save, ToQString(view_.session().program().programFolder), kColours);
    move(view_.mainWindow().pos());
    picker_->Open();
}

SaveWindow::~SaveWindow() = default;

int16_t SaveWindow::SaveFigure()
{
    int16_t result = kSaveDone;
    // Drive returns only when the run has ended, so the run can write its outcome into this local
    // variable.
    Drive(::SaveFigure(view_.session(), ToUtf16(picker_->folder()), ToUtf16(picker_->typedText()), result));
    return result;
}

void SaveWindow::Confirm()
{
    // Only a declined overwrite keeps the dialog open, with the focus on the name; the other
    // results close it, whether or not a file was written.
    if (SaveFigure() == kSaveKeepOpen) {
        ui_->txtFileName->setFocus(Qt::OtherFocusReason);
        return;
    }
    accept();
}

void SaveWindow::Cancel()
{
    reject();
}
