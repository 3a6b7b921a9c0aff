// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/frmEdit.h"

#include "display/ReportPanel.h"
#include "model/Messages.h"
#include "model/Program.h"
#include "core/runtime/BasicNumbers.h"
#include "platform/core/QtText.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Palette.h"
#include "ui_frmEdit.h"
#include "windows/DialogKeys.h"
#include "windows/DialogLook.h"
#include "windows/MainView.h"
#include "windows/OutcomeBox.h"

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

const QString kClearedWire = QStringLiteral("@");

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
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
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
    connect(ui_->cmdDainyu, &QPushButton::clicked, this, [this] { cmdDainyu_Click(); });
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
        const qsizetype lineBreak = text.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
        if (lineBreak < 0)
            return;
        const qsizetype pastedEnd = std::max<qsizetype>(box->cursorPosition(), lineBreak);
        box->setText(text.left(lineBreak) + text.mid(pastedEnd));
        box->setCursorPosition(static_cast<int>(lineBreak));
    });

    Form_Load();
}

frmEdit::~frmEdit() = default;

void frmEdit::SetWire(const QString& wire)
{
    ui_->txtWire->setText(wire);
}

void frmEdit::Form_Load()
{
    move(view_.mainWindow().pos());
    ui_->lstChouten->clear();
    const FigureStore& figure = view_.program().figure;
    for (int i = 0; i < figure.vertexCount; ++i)
        ui_->lstChouten->addItem(EntryText(i));
}

QString frmEdit::EntryText(int slot) const
{
    const Vertex& v = view_.program().figure.vertices[slot];
    return VertexName(slot) + VectorText(v.x, v.y, v.z);
}

void frmEdit::RefreshVertexList()
{
    const int count = view_.program().figure.vertexCount;
    for (int i = 0; i < count; ++i) {
        if (QListWidgetItem* entry = ui_->lstChouten->item(i))
            entry->setText(EntryText(i));
    }
}

void frmEdit::SelectEntry(int k)
{
    {
        const QSignalBlocker quiet(ui_->lstChouten);
        ui_->lstChouten->setCurrentRow(k);
    }
    lstChouten_Click();
}

void frmEdit::lstChouten_Click()
{
    const int k = ui_->lstChouten->listIndex();
    if (k < 0)
        return;
    const Vertex& v = view_.program().figure.vertices[k];
    ui_->lblChouten->setText(VertexName(k));
    ui_->TextX->setText(NumText(v.x));
    ui_->TextY->setText(NumText(v.y));
    ui_->TextZ->setText(NumText(v.z));
    ui_->TextX->setFocus(Qt::OtherFocusReason);
}

bool frmEdit::cmdDainyu_Click()
{
    const int k = ui_->lstChouten->listIndex();
    if (k < 0)
        return true;
    // All three are read before anything is stored: a number that does not fit a single
    // leaves the vertex as it was.
    Vertex typed;
    const bool fits = WithOverflowGuard([&] {
        typed.x = rt::CSng(rt::ValTyped(ToUtf16(ui_->TextX->text())));
        typed.y = rt::CSng(rt::ValTyped(ToUtf16(ui_->TextY->text())));
        typed.z = rt::CSng(rt::ValTyped(ToUtf16(ui_->TextZ->text())));
    });
    if (!fits)
        return false;
    view_.program().figure.vertices[k] = typed;
    ui_->lstChouten->item(k)->setText(EntryText(k));
    view_.cmdDispAll_Click();
    return true;
}

bool frmEdit::Append()
{
    if (!cmdDainyu_Click())
        return false;
    FigureStore& figure = view_.program().figure;
    // Read after the assign: its redraw lets other clicks run, and the list must stay in step
    // with the table.
    const int n = figure.vertexCount;
    if (n >= kMaxVertices)
        return false;
    figure.vertices[n] = Vertex{};
    figure.vertexCount = static_cast<int16_t>(n + 1);
    ui_->lstChouten->addItem(EntryText(n));
    ui_->txtWire->setText(ui_->txtWire->text() + VertexName(n));
    SelectEntry(n);
    ui_->TextX->setFocus(Qt::OtherFocusReason);
    return true;
}

void frmEdit::cmdApend_Click()
{
    Append();
}

void frmEdit::cmdInsert_Click()
{
    FigureStore& figure = view_.program().figure;
    if (figure.vertexCount > kMaxVertices - 2)
        return;
    const int k = std::max(ui_->lstChouten->listIndex(), 0);
    if (!Append())
        return;
    for (int i = figure.vertexCount - 1; i > k; --i)
        figure.vertices[i] = figure.vertices[i - 1];
    figure.vertices[k] = Vertex{};
    RefreshVertexList();
    SelectEntry(k);
}

void frmEdit::cmdDelete_Click()
{
    if (!cmdDainyu_Click())
        return;
    ClickList& list = *ui_->lstChouten;
    const int k = list.listIndex();
    if (list.count() == 0 || k < 0)
        return;
    list.ClearSelection();
    delete list.takeItem(k);
    // The selected vertex goes; the later ones move down one place.
    FigureStore& figure = view_.program().figure;
    const int n = figure.vertexCount;
    for (int i = k; i < n - 1; ++i)
        figure.vertices[i] = figure.vertices[i + 1];
    figure.vertices[n - 1] = Vertex{};
    figure.vertexCount = static_cast<int16_t>(n - 1);
    if (list.count() > 0)
        SelectEntry(k > 0 ? k - 1 : 0);
    RefreshVertexList();
    ui_->TextX->setFocus(Qt::OtherFocusReason);
}

void frmEdit::cmdClear_Click()
{
    if (rt::MsgBox(msg::kClearAsk, rt::MbYesNo | rt::MbQuestion, msg::kTitleConfirm) != rt::IdYes)
        return;
    FigureStore& figure = view_.program().figure;
    ui_->lstChouten->clear();
    figure.vertexCount = 0;
    ui_->txtWire->setText(kClearedWire);
    figure.vertices[0] = Vertex{};
    view_.cmdSenClear_Click();
}

bool frmEdit::CommitEdit()
{
    if (!cmdDainyu_Click())
        return false;
    FigureStore& figure = view_.program().figure;
    figure.wire = ui_->txtWire->text();
    figure.TakeSnapshot();
    return true;
}

void frmEdit::cmdOK_Click()
{
    if (!CommitEdit())
        return;
    accept();
}

void frmEdit::cmdCancel_Click()
{
    view_.program().figure.RestoreSnapshot();
    QDialog::reject();
}

void frmEdit::reject()
{
    cmdCancel_Click();
}

bool frmEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (!IsEnter(event))
        return QDialog::eventFilter(watched, event);
    QLineEdit* next = nullptr;
    if (watched == ui_->TextX)
        next = ui_->TextY;
    else if (watched == ui_->TextY)
        next = ui_->TextZ;
    else if (watched == ui_->TextZ)
        next = ui_->TextX;
    else
        return QDialog::eventFilter(watched, event);
    if (cmdDainyu_Click())
        next->setFocus(Qt::OtherFocusReason);
    else
        static_cast<QLineEdit*>(watched)->selectAll();
    return true; // swallowed: nothing is typed
}
