// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/frmSave.h"

#include "files/FigureFile.h"
#include "model/Messages.h"
#include "model/Program.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Palette.h"
#include "ui_frmSave.h"
#include "windows/FileDialogSetUp.h"
#include "windows/FileMessages.h"
#include "windows/MainView.h"
#include "windows/OutcomeBox.h"

namespace {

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

frmSave::frmSave(MainView& view, QWidget* parent)
    : QDialog(parent), view_(view), ui_(std::make_unique<Ui::frmSave>())
{
    picker_ = SetUpFileDialog(*this, *ui_, FilePickerKind::Save, view_.program().programFolder, kColours);
    move(view_.mainWindow().pos());
    picker_->Open();
}

frmSave::~frmSave() = default;

int16_t frmSave::SaveFigure()
{
    if (picker_->TypedName().isEmpty())
        return kSaveDone;
    const QString path = picker_->TypedPath();
    int probeError = 0;
    switch (ProbeFile(path, &probeError)) {
    case 1: {
        const QString ask = path + view_.program().state.crlf + msg::kOverwriteExists +
                            view_.program().state.crlf + msg::kOverwriteAsk;
        const int answer = rt::MsgBox(ask, rt::MbYesNoCancel, msg::kTitleConfirm);
        if (answer == rt::IdNo)
            return kSaveKeepOpen;
        if (answer != rt::IdYes)
            return kSaveDone;
        break;
    }
    case -1:
        // The probe has told its own message already; this one names the number it met.
        Tell(Outcome::FileError(FileTask::Write, probeError, path));
        return kSaveDone;
    default:
        break;
    }
    // Written through a temporary file in the same folder that replaces the target only when
    // complete: a failed write leaves an existing file as it was.
    return Tell(WriteFigure(view_.program().figure, path)) ? kSaveWritten : kSaveDone;
}

void frmSave::cmdOK_Click()
{
    if (SaveFigure() == kSaveKeepOpen) {
        ui_->txtFileName->setFocus(Qt::OtherFocusReason);
        return;
    }
    accept();
}

void frmSave::cmdCancel_Click()
{
    reject();
}
