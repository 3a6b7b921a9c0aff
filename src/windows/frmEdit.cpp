// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/frmEdit.h"

#include "platform/core/QtText.h"
#include "platform/ui/Palette.h"
#include "ui_frmEdit.h"
#include "windows/DialogKeys.h"
#include "windows/DialogLook.h"
#include "windows/MainView.h"
#include "windows/RunDriver.h"
#include "windows/Zoom.h"

#include <QKeyEvent>
#include <QRegularExpression>
#include <algorithm>

namespace {

// Back and text colours by object name: the buttons take the button text colour, every other entry
// the window text colour.
const ControlLook kColours[] = {
    {"", rt::kSysWindowBack, rt::kSysWindowText},
    {"Label1", rt::kSysWindowBack, rt::kSysWindowText},
    {"Label2", rt::kSysWindowBack, rt::kSysWindowText},
    {"lblChouten", rt::kSysWindowBack, rt::kSysWindowText},
    {"Label3", rt::kSysWindowBack, rt::kSysWindowText},
    {"Label4", rt::kSysWindowBack, rt::kSysWindowText},
    {"Label5", rt::kSysWindowBack, rt::kSysWindowText},
    {"cmdCancel", rt::kSysWindowBack, kSysButtonText},
    {"cmdOK", rt::kSysWindowBack, kSysButtonText},
    {"cmdApend", rt::kSysWindowBack, kSysButtonText},
    {"cmdDelete", rt::kSysWindowBack, kSysButtonText},
    {"cmdDainyu", rt::kSysWindowBack, kSysButtonText},
    {"cmdClear", rt::kSysWindowBack, kSysButtonText},
    {"cmdInsert", rt::kSysWindowBack, kSysButtonText},
};

const FontLook kFonts[] = {kDialogFont};

// True for a press of either Enter key, the main one (Key_Return) or the keypad's (Key_Enter). The
// type is tested first, because only a key event may be cast to QKeyEvent; the release of the key
// does not count, so one stroke acts once.
bool IsEnter(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

frmEdit::frmEdit(MainView& view, QWidget* parent)
    : QDialog(parent), view_(view), ui_(std::make_unique<Ui::frmEdit>())
{
    ui_->setupUi(this);
    MarkAsForm(*this);
    // CustomizeWindowHint turns off the default title bar hints, so the title is asked for and no
    // close button is.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // The size is the one setupUi has just given the form, so this must come after it.
    setFixedSize(size());
    ApplyFonts(*this, kFonts);
    ApplyColours(*this, kColours);

    auto* keys = new DialogKeys(*this);
    keys->Link(ui_->txtWire, ui_->TextX);
    for (QLineEdit* box : {ui_->txtWire, ui_->TextX, ui_->TextY, ui_->TextZ})
        keys->SelectAllOnFocus(box);
    // Enter in a coordinate box assigns before the focus moves on.
    for (QLineEdit* box : {ui_->TextX, ui_->TextY, ui_->TextZ})
        box->installEventFilter(this);

    connect(ui_->lstChouten, &ClickList::Click, this, &frmEdit::lstChouten_Click);
    connect(ui_->cmdDainyu, &QPushButton::clicked, this, &frmEdit::cmdDainyu_Click);
    connect(ui_->cmdApend, &QPushButton::clicked, this, &frmEdit::cmdApend_Click);
    connect(ui_->cmdInsert, &QPushButton::clicked, this, &frmEdit::cmdInsert_Click);
    connect(ui_->cmdDelete, &QPushButton::clicked, this, &frmEdit::cmdDelete_Click);
    connect(ui_->cmdClear, &QPushButton::clicked, this, &frmEdit::cmdClear_Click);
    connect(ui_->cmdOK, &QPushButton::clicked, this, &frmEdit::cmdOK_Click);
    connect(ui_->cmdCancel, &QPushButton::clicked, this, &frmEdit::cmdCancel_Click);

    // A single-line box holds no line break: pasted text is cut at its first one, as a
    // single-line edit control does. A wire with a line break would be saved as two lines of
    // the figure file and could not be read back.
    connect(ui_->txtWire, &QLineEdit::textEdited, this, [box = ui_->txtWire](const QString& text) {
        // The cut drops the pasted text from the break on, but keeps what stood behind the cursor.
        // With "C\nD" pasted between A and B the text is "AC\nDB", the break at 2 and the cursor
        // at 4: left(2) + mid(4) gives "ACB", and the cursor goes to 2.
        const qsizetype lineBreak = text.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
        if (lineBreak < 0)
            return;
        // Never before the break: a tail starting earlier would repeat characters that left()
        // already keeps.
        const qsizetype pastedEnd = std::max<qsizetype>(box->cursorPosition(), lineBreak);
        // setText does not emit textEdited, so this handler does not call itself.
        box->setText(text.left(lineBreak) + text.mid(pastedEnd));
        box->setCursorPosition(static_cast<int>(lineBreak));
    });

    // The load handler: the list gets one entry per vertex.
    move(view_.mainWindow().pos());
    // Made last, since the editor reaches the boxes and the list through the EditorControls
    // methods below, which need the widgets that setupUi creates.
    editor_ = std::make_unique<VertexEditor>(view_.session(), static_cast<EditorControls&>(*this));
}

// Defined here, where Ui::frmEdit is a complete type; the header only declares it, and unique_ptr
// could not delete it there.
frmEdit::~frmEdit() = default;

// Called by the main window between construction and exec(). Text set from code does not pass
// through the line break cut, which listens only to the user's edits.
void frmEdit::SetWire(const QString& wire)
{
    ui_->txtWire->setText(wire);
}

void frmEdit::RefreshVertexList()
{
    editor_->RefreshEntries();
}

void frmEdit::lstChouten_Click()
{
    editor_->Select();
}

void frmEdit::cmdDainyu_Click()
{
    Drive(editor_->Assign());
}

void frmEdit::cmdApend_Click()
{
    Drive(editor_->Append());
}

void frmEdit::cmdInsert_Click()
{
    Drive(editor_->Insert());
}

void frmEdit::cmdDelete_Click()
{
    Drive(editor_->Delete());
}

void frmEdit::cmdClear_Click()
{
    Drive(editor_->Clear());
}

void frmEdit::cmdOK_Click()
{
    // Starts false, so the dialog stays open unless the run sets it; it is read only once Drive
    // has returned.
    bool accepted = false;
    Drive(editor_->Accept(accepted));
    if (accepted)
        accept();
}

// The editor cancels before the dialog closes. The base class's reject() is called by name,
// because this class's own leads back here and would recurse without end.
void frmEdit::cmdCancel_Click()
{
    editor_->Cancel();
    QDialog::reject();
}

// Esc and a close request arrive here; going through the button's handler makes the editor cancel
// for them too.
void frmEdit::reject()
{
    cmdCancel_Click();
}

// Takes only Enter in the three coordinate boxes. Swallowing it also keeps the key from reaching
// the dialog, where it could press the default button.
bool frmEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (!IsEnter(event))
        return QDialog::eventFilter(watched, event);
    for (int axis = 0; axis < 3; ++axis) {
        if (watched == CoordinateBox(axis)) {
            // An assign, then the focus to the next box (x after z), or the box's text selected
            // when its number did not fit.
            Drive(editor_->EnterInCoordinate(axis));
            return true; // swallowed: nothing is typed
        }
    }
    return QDialog::eventFilter(watched, event);
}

// ---- EditorControls ---------------------------------------------------------------------------

QLineEdit* frmEdit::CoordinateBox(int axis) const
{
    // Axis 0 is x, 1 is y and 2 is z; the index is not checked, so callers must stay within 0 to
    // 2.
    QLineEdit* const boxes[] = {ui_->TextX, ui_->TextY, ui_->TextZ};
    return boxes[axis];
}

int frmEdit::EntryCount()
{
    return ui_->lstChouten->count();
}

// Negative when no entry is selected.
int frmEdit::SelectedEntry()
{
    return ui_->lstChouten->listIndex();
}

void frmEdit::AddEntry(const std::u16string& text)
{
    ui_->lstChouten->addItem(ToQString(text));
}

void frmEdit::SetEntry(int index, const std::u16string& text)
{
    // item() gives null for an index outside the list, and such a call then changes nothing.
    if (QListWidgetItem* entry = ui_->lstChouten->item(index))
        entry->setText(ToQString(text));
}

void frmEdit::RemoveEntry(int index)
{
    // takeItem hands the entry's ownership to the caller, so it is deleted here; outside the list
    // it gives null, and deleting null does nothing.
    delete ui_->lstChouten->takeItem(index);
}

void frmEdit::ClearEntries()
{
    ui_->lstChouten->clear();
}

// Moves the selection without raising Click, which would run the editor's select handler again. A
// negative index means no selection.
void frmEdit::SelectEntryQuietly(int index)
{
    if (index < 0) {
        ui_->lstChouten->ClearSelection();
        return;
    }
    const QSignalBlocker quiet(ui_->lstChouten);
    ui_->lstChouten->setCurrentRow(index);
}

std::u16string frmEdit::WireText()
{
    return ToUtf16(ui_->txtWire->text());
}

void frmEdit::SetWireText(const std::u16string& text)
{
    ui_->txtWire->setText(ToQString(text));
}

void frmEdit::SetVertexLabel(const std::u16string& text)
{
    ui_->lblChouten->setText(ToQString(text));
}

std::u16string frmEdit::CoordinateText(int axis)
{
    return ToUtf16(CoordinateBox(axis)->text());
}

// No handler connected here follows these boxes' text, so filling them from code starts no assign.
void frmEdit::SetCoordinateText(int axis, const std::u16string& text)
{
    CoordinateBox(axis)->setText(ToQString(text));
}

void frmEdit::FocusCoordinate(int axis)
{
    CoordinateBox(axis)->setFocus(Qt::OtherFocusReason);
}

// Selects the text without moving the focus, so in a focused box the next typing replaces it.
void frmEdit::SelectAllOfCoordinate(int axis)
{
    CoordinateBox(axis)->selectAll();
}
