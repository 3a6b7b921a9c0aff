// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the load and save dialogs are put together on their forms; only their heading colours and
// their OK actions differ.
#include "windows/DialogKeys.h"
#include "windows/DialogLook.h"
#include "windows/FileList.h"
#include "windows/FilePicker.h"
#include "windows/ImageBox.h"
#include "windows/Zoom.h"

#include <QPushButton>
#include <span>

// Fixed size without a control box, the dialog font and the given colours, the OK and Cancel
// pictures, the Enter keys, and the file picker over the form's lists. OK is the button, its
// picture and a double-click in the file list; Cancel the button and its picture.
template <class Dialog, class Form>
FilePicker* SetUpFileDialog(Dialog& dialog, Form& ui, FilePickerKind kind, const QString& programFolder,
                            std::span<const ControlLook> colours)
{
    static const FontLook fonts[] = {kDialogFont};
    ui.setupUi(&dialog);
    MarkAsForm(dialog);
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    dialog.setFixedSize(dialog.size());
    ApplyFonts(dialog, fonts);
    ApplyColours(dialog, colours);
    ui.Image2->SetPicture(QStringLiteral(":/icons/ok.svg"));
    ui.Image1->SetPicture(QStringLiteral(":/icons/cancel.svg"));
    (new DialogKeys(dialog))->CloseWith(ui.cmdCancel);

    auto* picker = new FilePicker(dialog, FilePickerControls::Of(ui), kind, programFolder);
    QObject::connect(ui.File1, &FileList::DblClick, &dialog, &Dialog::Confirm);
    QObject::connect(ui.cmdOK, &QPushButton::clicked, &dialog, &Dialog::Confirm);
    QObject::connect(ui.Image2, &ImageBox::clicked, &dialog, &Dialog::Confirm);
    QObject::connect(ui.cmdCancel, &QPushButton::clicked, &dialog, &Dialog::Cancel);
    QObject::connect(ui.Image1, &ImageBox::clicked, &dialog, &Dialog::Cancel);
    return picker;
}
