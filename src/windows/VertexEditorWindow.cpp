// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/VertexEditorWindow.h"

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

bool IsEnter(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

VertexEditorWindow::VertexEditorWindow(MainView& view, QWidget* parent)
    : QDialog(parent), view_(view), ui_(std::make_unique<Ui::frmEdit>())
{
    ui_->setupUi(this);
    MarkAsForm(*this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(size());
    ApplyFonts(*this, kFonts);
    ApplyColours(*this, kColours);

    auto* keys = new DialogKeys(*this);
    keys->CloseWith(ui_->cmdCancel);
    keys->Link(ui_->txtWire, ui_->TextX);
    for (QLineEdit* box : {ui_->txtWire, ui_->TextX, ui_->TextY, ui_->TextZ})
        keys->SelectAllOnFocus(box);
    // Enter in a coordinate box assigns before the focus moves on.
    for (QLineEdit* box : {ui_->TextX, ui_->TextY, ui_->TextZ})
        box->installEventFilter(this);

    connect(ui_->lstChouten, &ClickList::Click, this, &VertexEditorWindow::VertexChosen);
    connect(ui_->cmdDainyu, &QPushButton::clicked, this, &VertexEditorWindow::Assign);
    connect(ui_->cmdApend, &QPushButton::clicked, this, &VertexEditorWindow::Append);
    connect(ui_->cmdInsert, &QPushButton::clicked, this, &VertexEditorWindow::Insert);
    connect(ui_->cmdDelete, &QPushButton::clicked, this, &VertexEditorWindow::Delete);
    connect(ui_->cmdClear, &QPushButton::clicked, this, &VertexEditorWindow::ClearVertices);
    connect(ui_->cmdOK, &QPushButton::clicked, this, &VertexEditorWindow::Confirm);
    connect(ui_->cmdCancel, &QPushButton::clicked, this, &VertexEditorWindow::Cancel);

    // A single-line box holds no line break: pasted text is cut at its first one, as a
    // single-line edit control does. A wire with a line break would be saved as two lines of
    // the figure file and could not be read back.
    connect(ui_->txtWire, &QLineEdit::textEdited, this, [box = ui_->txtWire](const QString& text) {
        const qsizetype lineBreak = text.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
        if (lineBreak < 0)
            return;
        const qsizetype pastedEnd = std::max<qsizetype>(box->cursorPosition(), lineBreak);
        box->setText(text.left(lineBreak) + text.mid(pastedEnd));
        box->setCursorPosition(static_cast<int>(lineBreak));
    });

    // The load handler: the list gets one entry per vertex.
    move(view_.mainWindow().pos());
    editor_ = std::make_unique<VertexEditor>(view_.session(), static_cast<EditorControls&>(*this));
}

VertexEditorWindow::~VertexEditorWindow() = default;

void VertexEditorWindow::SetWire(const QString& wire)
{
    ui_->txtWire->setText(wire);
}

void VertexEditorWindow::RefreshVertexList()
{
    editor_->RefreshEntries();
}

void VertexEditorWindow::VertexChosen()
{
    editor_->Select();
}

void VertexEditorWindow::Assign()
{
    Drive(editor_->Assign());
}

void VertexEditorWindow::Append()
{
    Drive(editor_->Append());
}

void VertexEditorWindow::Insert()
{
    Drive(editor_->Insert());
}

void VertexEditorWindow::Delete()
{
    Drive(editor_->Delete());
}

void VertexEditorWindow::ClearVertices()
{
    Drive(editor_->Clear());
}

void VertexEditorWindow::Confirm()
{
    bool accepted = false;
    Drive(editor_->Accept(accepted));
    if (accepted)
        accept();
}

void VertexEditorWindow::Cancel()
{
    editor_->Cancel();
    QDialog::reject();
}

void VertexEditorWindow::reject()
{
    Cancel();
}

bool VertexEditorWindow::eventFilter(QObject* watched, QEvent* event)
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

QLineEdit* VertexEditorWindow::CoordinateBox(int axis) const
{
    QLineEdit* const boxes[] = {ui_->TextX, ui_->TextY, ui_->TextZ};
    return boxes[axis];
}

int VertexEditorWindow::EntryCount()
{
    return ui_->lstChouten->count();
}

int VertexEditorWindow::SelectedEntry()
{
    return ui_->lstChouten->listIndex();
}

void VertexEditorWindow::AddEntry(const std::u16string& text)
{
    ui_->lstChouten->addItem(ToQString(text));
}

void VertexEditorWindow::SetEntry(int index, const std::u16string& text)
{
    if (QListWidgetItem* entry = ui_->lstChouten->item(index))
        entry->setText(ToQString(text));
}

void VertexEditorWindow::RemoveEntry(int index)
{
    delete ui_->lstChouten->takeItem(index);
}

void VertexEditorWindow::ClearEntries()
{
    ui_->lstChouten->clear();
}

void VertexEditorWindow::SelectEntryQuietly(int index)
{
    if (index < 0) {
        ui_->lstChouten->ClearSelection();
        return;
    }
    const QSignalBlocker quiet(ui_->lstChouten);
    ui_->lstChouten->setCurrentRow(index);
}

std::u16string VertexEditorWindow::WireText()
{
    return ToUtf16(ui_->txtWire->text());
}

void VertexEditorWindow::SetWireText(const std::u16string& text)
{
    ui_->txtWire->setText(ToQString(text));
}

void VertexEditorWindow::SetVertexLabel(const std::u16string& text)
{
    ui_->lblChouten->setText(ToQString(text));
}

std::u16string VertexEditorWindow::CoordinateText(int axis)
{
    return ToUtf16(CoordinateBox(axis)->text());
}

void VertexEditorWindow::SetCoordinateText(int axis, const std::u16string& text)
{
    CoordinateBox(axis)->setText(ToQString(text));
}

void VertexEditorWindow::FocusCoordinate(int axis)
{
    CoordinateBox(axis)->setFocus(Qt::OtherFocusReason);
}

void VertexEditorWindow::SelectAllOfCoordinate(int axis)
{
    CoordinateBox(axis)->selectAll();
}
