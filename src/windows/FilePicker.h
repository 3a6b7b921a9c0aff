// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the load and save dialogs share: the drive, folder and file lists, the pattern list, the
// date/time/size and path labels and the name box, and the handlers that tie them together.
#include "core/files/FilePaths.h"
#include "platform/core/QtText.h"

#include <QObject>
#include <QString>

class DriveList;
class FileList;
class FolderList;
class ClickList;
class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;

struct FilePickerControls {
    DriveList* drive = nullptr;
    FolderList* dir = nullptr;
    FileList* file = nullptr;
    QLabel* fileSpec = nullptr;
    QLabel* path = nullptr;
    ClickList* pattern = nullptr;
    QLineEdit* name = nullptr;
    QPushButton* ok = nullptr;

    // The same controls of either dialog's form.
    template <class Form>
    static FilePickerControls Of(Form& ui)
    {
        return {ui.Drive1, ui.Dir1, ui.File1, ui.lblFileSpec, ui.lblPath, ui.lstPattern,
                ui.txtFileName, ui.cmdOK};
    }
};

enum class FilePickerKind { Load, Save };

class FilePicker : public QObject {
    Q_OBJECT
public:
    FilePicker(QDialog& dialog, const FilePickerControls& controls, FilePickerKind kind,
               const QString& programFolder);

    // The opening steps: the folder list at the program folder (at the user's documents folder
    // when the program folder takes no new file), the path label, the pattern.
    void Open();

    // The name box's text, as typed.
    QString typedText() const;
    // The folder the file list shows.
    QString folder() const;
    // The folder joined with the typed name, ".usd" added when it has no "." anywhere
    // (core/files/FilePaths.h).
    QString TypedPath() const;

    QString lastDrive() const { return lastDrive_; }

    void DriveChanged();
    void FolderChanged();
    void FileChosen();
    void PatternChosen();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Puts the drive list back after a failed change; raises Change for that drive.
    void RestoreDrive();

    QDialog& dialog_;
    FilePickerControls c_;
    FilePickerKind kind_;
    QString programFolder_;
    QString lastDrive_;
};

// The pattern of the figure files a pupil saves and loads (core/files/FilePaths.h).
inline const QString kFigurePattern = QStringLiteral("*") + ToQString(kFigureExtension);
