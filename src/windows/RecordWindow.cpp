// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/RecordWindow.h"
#include "ui_frmKiroku.h"

#include "core/actions/FigureRuns.h"
#include "core/actions/Session.h"
#include "core/model/RecordTexts.h"
#include "platform/core/QtText.h"
#include "platform/core/RecordFile.h"
#include "windows/BesidePlacement.h"
#include "windows/DialogLook.h"
#include "windows/RecordTableModel.h"
#include "windows/RunDriver.h"
#include "windows/SessionSignals.h"
#include "windows/Zoom.h"

#include <QAction>
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStandardPaths>

#include <algorithm>
#include <vector>

namespace {

const FontLook kFonts[] = {kDialogFont};

QString AskCsvPath(QWidget& parent)
{
    QFileDialog dialog(&parent, QStringLiteral("記録の保存"),
                       QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                       QStringLiteral("CSV (*.csv)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    dialog.selectFile(QStringLiteral("記録.csv"));
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.selectedFiles().value(0);
}

} // namespace

RecordWindow::RecordWindow(Session& session, SessionSignals& sessionSignals, QWidget* parent)
    : QDialog(parent), session_(session), ui_(std::make_unique<Ui::frmKiroku>()), askPath_(&AskCsvPath)
{
    ui_->setupUi(this);
    MarkAsForm(*this);
    ApplyFonts(*this, kFonts);
    setModal(false);
    setSizeGripEnabled(true);

    model_ = new RecordTableModel(session_.lesson(), sessionSignals, this);
    ui_->grdKiroku->setModel(model_);
    ui_->grdKiroku->verticalHeader()->hide();
    KeepRowHeight();
    // Columns fit the rows in view when the window is shown and when columns come or go; fitting
    // them at every new row would measure the whole table each time.
    ui_->grdKiroku->horizontalHeader()->setResizeContentsPrecision(0);
    ui_->grdKiroku->installEventFilter(this);
    ui_->spnKeta->setValue(session_.lesson().decimals());

    connect(ui_->grdKiroku->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &RecordWindow::SelectionChanged);
    connect(model_, &RecordTableModel::newestChanged, this, &RecordWindow::ShowNewest);
    connect(model_, &QAbstractItemModel::modelReset, this, &RecordWindow::FitColumns);
    connect(model_, &QAbstractItemModel::columnsInserted, this, &RecordWindow::FitColumns);
    connect(&sessionSignals, &SessionSignals::actionStarting, ui_->grdKiroku, &QAbstractItemView::clearSelection);
    connect(ui_->spnKeta, &QSpinBox::valueChanged, this, [this](int decimals) { session_.lesson().SetDecimals(decimals); });
    connect(ui_->chkIro, &QCheckBox::toggled, this, &RecordWindow::SetColoured);
    connect(ui_->cmdCopy, &QPushButton::clicked, this, &RecordWindow::CopyRecord);
    connect(ui_->cmdSave, &QPushButton::clicked, this, &RecordWindow::OpenSave);
    connect(ui_->cmdClose, &QPushButton::clicked, this, &RecordWindow::CloseWindow);
    ui_->chkIro->setChecked(session_.lesson().coloured());

    auto* copy = new QAction(this);
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(copy, &QAction::triggered, this, &RecordWindow::CopyRecord);
    addAction(copy);
}

RecordWindow::~RecordWindow() = default;

std::vector<int> RecordWindow::SelectedPositions() const
{
    std::vector<int> positions;
    for (const QModelIndex& row : ui_->grdKiroku->selectionModel()->selectedRows())
        positions.push_back(row.row());
    std::sort(positions.begin(), positions.end());
    return positions;
}

RecordNumbers RecordWindow::Numbers() const
{
    return RecordNumbers{ui_->chkSeikaku->isChecked(), session_.lesson().decimals()};
}

void RecordWindow::CopyRecord()
{
    // The selected positions, or the whole record when none is selected.
    QGuiApplication::clipboard()->setText(
        ToQString(RecordClipboardText(session_.lesson().record(), Numbers(), SelectedPositions())));
}

void RecordWindow::OpenSave()
{
    const QString path = askPath_ ? askPath_(*this) : QString();
    if (path.isEmpty())
        return;
    Drive(TellOutcome(rt::WriteRecordCsv(session_.lesson().record(), Numbers(), path)));
}

void RecordWindow::CloseWindow()
{
    hide();
}

bool RecordWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui_->grdKiroku && (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Copy)) {
            // The selected positions whole, not only the current cell as the table would copy.
            event->accept();
            if (event->type() == QEvent::KeyPress)
                CopyRecord();
            return true;
        }
    }
    if (watched == ui_->grdKiroku && event->type() == QEvent::FontChange)
        KeepRowHeight();
    return QDialog::eventFilter(watched, event);
}

void RecordWindow::hideEvent(QHideEvent* event)
{
    ui_->grdKiroku->clearSelection();
    session_.lesson().EndHighlight();
    QDialog::hideEvent(event);
}

void RecordWindow::SelectionChanged()
{
    const std::vector<int> positions = SelectedPositions();
    if (positions.empty())
        session_.lesson().EndHighlight();
    else
        session_.lesson().Highlight(positions);
}

void RecordWindow::KeepRowHeight()
{
    // Every row one line of the table's font high, at every zoom: no row grows with its texts.
    QHeaderView* rows = ui_->grdKiroku->verticalHeader();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultSectionSize(ui_->grdKiroku->fontMetrics().height() + 6);
}

void RecordWindow::SetColoured(bool coloured)
{
    // The trace is drawn anew at once when no action runs; else at the end of the running one.
    if (session_.lesson().SetColoured(coloured))
        Drive(RedrawTrace(session_));
}

void RecordWindow::ShowNewest()
{
    if (!isVisible())
        return;
    ui_->grdKiroku->scrollToBottom();
}

void RecordWindow::FitColumns()
{
    if (isVisible())
        ui_->grdKiroku->resizeColumnsToContents();
}

void RecordWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    ShowNewest();
    FitColumns();
}

void ShowRecordWindow(std::unique_ptr<RecordWindow>& window, Session& session, SessionSignals& sessionSignals, QWidget& main)
{
    if (!window) {
        window = std::make_unique<RecordWindow>(session, sessionSignals, &main);
        // The lesson's commands work in it too; the main window's others (its picture's copy on
        // Ctrl+C among them) do not.
        for (const char* name : {"actUndo", "actRedo", "actKiroku", "actRedraw"}) {
            if (auto* action = main.findChild<QAction*>(QString::fromLatin1(name)))
                window->addAction(action);
        }
        // Beside the main window where the screen has room, else over its right part.
        PlaceBeside(*window, main, BesideFallback::ScreenRight);
    }
    window->show();
    window->raise();
    window->activateWindow();
}
