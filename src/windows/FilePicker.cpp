// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/FilePicker.h"

#include "core/actions/FigureRuns.h"
#include "core/files/FilePaths.h"
#include "core/model/Messages.h"
#include "core/runtime/BasicNumbers.h"
#include "core/runtime/RuntimeError.h"
#include "platform/core/FileInfo.h"
#include "platform/core/QtText.h"
#include "platform/core/UserFolders.h"
#include "platform/ui/MsgBox.h"
#include "windows/ClickList.h"
#include "windows/DriveList.h"
#include "windows/FileList.h"
#include "windows/FolderList.h"
#include "windows/RunDriver.h"

#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

namespace {

// Ties the drive, folder, file and pattern lists of a dialog to its labels and name box. A drive
// change sets the folder list's path; the Change signal of that list then leads to FolderChanged,
// which passes the path on to the file list and the path label. A click on a file fills the name
// box and the date, time and size label. kind_ selects the few steps that differ between loading
// and saving.
const QString kBytes = QStringLiteral("ﾊﾞｲﾄ");
const QString kBlank = QStringLiteral(" ");

// The type is tested first, because the cast to QKeyEvent is valid only for key events. Return is
// the main key, Enter the one on the keypad.
bool IsEnter(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

QString ErrorNumberText(int number)
{
    return ToQString(rt::Str(number));
}

} // namespace

// The dialog is the QObject parent and so deletes the picker; c_ only borrows the controls.
FilePicker::FilePicker(QDialog& dialog, const FilePickerControls& controls, FilePickerKind kind,
                       const QString& programFolder)
    : QObject(&dialog), dialog_(dialog), c_(controls), kind_(kind), programFolder_(programFolder)
{
    c_.file->SetPattern(kFigurePattern);
    c_.name->installEventFilter(this);
    // When saving, Enter in the file list is left to the list itself.
    if (kind_ == FilePickerKind::Load)
        c_.file->installEventFilter(this);

    connect(c_.drive, &DriveList::Change, this, &FilePicker::DriveChanged);
    connect(c_.dir, &FolderList::Change, this, &FilePicker::FolderChanged);
    connect(c_.file, &FileList::Click, this, &FilePicker::FileChosen);
    connect(c_.pattern, &ClickList::Click, this, &FilePicker::PatternChosen);
}

void FilePicker::Open()
{
    // The program folder, unless the user cannot save there (an installed program's folder):
    // then the user's documents folder, so that a pupil's first SAVE succeeds.
    try {
        c_.dir->SetPath(rt::FileDialogFolder(programFolder_));
    } catch (const rt::RuntimeError&) {
        // Reached when FileDialogFolder raises or when SetPath cannot open the folder it was
        // given.
        c_.dir->SetPath(QDir::homePath());
    }
    // The folder actually listed.
    c_.path->setText(c_.dir->path());
    c_.pattern->addItem(kFigurePattern);
}

QString FilePicker::typedText() const
{
    return c_.name->text();
}

QString FilePicker::folder() const
{
    return c_.file->path();
}

// Takes the folder from the file list, not from the path label, and converts to UTF-16 and back
// for the core path functions.
QString FilePicker::TypedPath() const
{
    return ToQString(WithSeparator(ToUtf16(folder())) + FigureFileName(ToUtf16(typedText())));
}

// Runs three steps in order, each with its own retry, so that Retry repeats only the step that
// failed. lastDrive_ is stored after the folder list has accepted the drive; when the first step
// fails it still names the previous drive, which RestoreDrive needs.
void FilePicker::DriveChanged()
{
    const QString drive = c_.drive->drive();
    const std::function<void()> steps[] = {
        [&] {
            // Tested before SetPath so that an unreadable root raises the error that offers Retry.
            // SetPath itself would raise ErrPathNotFound, which gets the critical box instead.
            const QFileInfo root(drive);
            if (!root.isDir() || !root.isReadable() || !root.isExecutable())
                throw rt::RuntimeError(rt::ErrDeviceUnavailable);
            c_.dir->SetPath(drive);
        },
        [&] { lastDrive_ = drive; },
        [&] {
            if (kind_ != FilePickerKind::Save)
                return;
            c_.name->clear();
            c_.name->setFocus(Qt::OtherFocusReason);
        },
    };
    for (const auto& step : steps) {
        // Left by break when the step succeeds and by return when the change is given up.
        for (;;) {
            try {
                step();
                break;
            } catch (const rt::RuntimeError& e) {
                if (e.number() == rt::ErrDeviceUnavailable) {
                    const QString text = ToQString(msg::kNoDisk1) + QStringLiteral("\r\n") + ToQString(msg::kNoDisk2);
                    // Retry continues the inner loop with the same step. Cancel falls through to
                    // RestoreDrive, as other error numbers do after their box.
                    if (rt::MsgBox(text, rt::MbRetryCancel | rt::MbExclamation,
                                   ToQString(msg::kTitleConfirm)) == rt::IdRetry)
                        continue;
                } else {
                    rt::MsgBox(ErrorNumberText(e.number()) + ToQString(msg::kReadError), rt::MbCritical,
                               ToQString(msg::kTitleConfirm));
                }
                RestoreDrive();
                return;
            }
        }
    }
}

void FilePicker::RestoreDrive()
{
    // Until a first drive change has succeeded lastDrive_ is empty, and the volume of the program
    // folder is used.
    c_.drive->SetDrive(lastDrive_.isEmpty() ? c_.drive->VolumeOf(programFolder_) : lastDrive_);
}

void FilePicker::FolderChanged()
{
    // Comes first, since the load branch reads the path back from the file list.
    c_.file->SetPath(c_.dir->path());
    if (kind_ == FilePickerKind::Load) {
        c_.path->setText(c_.file->path());
    } else {
        c_.path->setText(c_.dir->path());
        c_.fileSpec->clear();
    }
}

void FilePicker::FileChosen()
{
    const QString name = c_.file->fileName();
    // The label holds the listed folder, because FolderChanged rewrites it with each change of
    // folder.
    const QString path = ToQString(WithSeparator(ToUtf16(c_.path->text()))) + name;
    c_.name->setText(name);
    // The whole name is selected, so typing replaces it.
    c_.name->setSelection(0, static_cast<int>(name.size()));
    try {
        // Both values are fetched before the label is written, so an error leaves its former text.
        const QDateTime when = rt::FileDateTime(path);
        const qint64 length = rt::FileLen(path);
        c_.fileSpec->setText(rt::FormatDate(when) + kBlank + rt::FormatTime(when) + kBlank +
                             ToQString(rt::Str(static_cast<double>(length))) + kBytes);
    } catch (const rt::RuntimeError&) {
        Drive(TellOutcome(Outcome::FileError(FileTask::Find, rt::ErrFileNotFound, ToUtf16(path))));
    }
    // Reached after an error too, once its message has been handled.
    c_.name->setFocus(Qt::OtherFocusReason);
}

void FilePicker::PatternChosen()
{
    const int index = c_.pattern->listIndex();
    // A negative index means that no entry is selected, so there is no pattern to read.
    if (index < 0)
        return;
    c_.file->SetPattern(c_.pattern->item(index)->text());
    // Drops a name that was chosen under the former pattern.
    c_.name->clear();
    c_.name->setFocus(Qt::OtherFocusReason);
}

// Enter only moves the focus to the OK button. With an empty name box the focus stays where it is,
// but the key is stopped all the same, so it cannot reach the dialog and press a default button.
bool FilePicker::eventFilter(QObject* watched, QEvent* event)
{
    if (!IsEnter(event))
        return QObject::eventFilter(watched, event);
    if (watched == c_.name) {
        if (!c_.name->text().isEmpty())
            c_.ok->setFocus(Qt::OtherFocusReason);
        return true; // swallowed: nothing is typed
    }
    if (watched == c_.file) {
        c_.ok->setFocus(Qt::OtherFocusReason);
        return true;
    }
    return QObject::eventFilter(watched, event);
}
