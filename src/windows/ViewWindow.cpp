// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/ViewWindow.h"
#include "ui_frmView.h"

#include "core/actions/Session.h"
#include "core/actions/ViewCommands.h"
#include "platform/core/QtText.h"
#include "windows/BesidePlacement.h"
#include "windows/DialogLook.h"
#include "windows/SessionSignals.h"
#include "windows/Zoom.h"

#include <QAction>
#include <QSignalBlocker>

namespace {

const FontLook kFonts[] = {kDialogFont};

} // namespace

ViewWindow::ViewWindow(Session& session, SessionSignals& sessionSignals, QWidget* parent)
    : QDialog(parent), session_(session), ui_(std::make_unique<Ui::frmView>())
{
    ui_->setupUi(this);
    MarkAsForm(*this);
    ApplyFonts(*this, kFonts);
    setModal(false);
    setFixedSize(size());

    const struct {
        QPushButton* button;
        ViewDirection direction;
    } directions[] = {
        {ui_->cmdMitorizu, ViewDirection::Oblique},
        {ui_->cmdShoumen, ViewDirection::Front},
        {ui_->cmdHeimen, ViewDirection::Top},
        {ui_->cmdSokumen, ViewDirection::Side},
    };
    for (const auto& d : directions) {
        connect(d.button, &QPushButton::clicked, this, [this, direction = d.direction] {
            ChooseViewDirection(session_, direction);
            Refresh();
        });
    }
    connect(ui_->chkWholeAxes, &QCheckBox::clicked, this, [this](bool on) {
        ChooseWholeAxes(session_, on);
        Refresh();
    });
    connect(ui_->chkGrid, &QCheckBox::clicked, this, [this](bool on) {
        ChooseGrid(session_, on);
        Refresh();
    });
    connect(ui_->chkHidden, &QCheckBox::clicked, this, [this](bool on) {
        ChooseHiddenEdges(session_, on);
        Refresh();
    });
    connect(ui_->cmdFit, &QPushButton::clicked, this, [this] {
        FitEverythingDrawn(session_);
        Refresh();
    });
    connect(ui_->cmdClassicScale, &QPushButton::clicked, this, [this] {
        ChooseClassicScale(session_);
        Refresh();
    });
    connect(ui_->cmdClose, &QPushButton::clicked, this, &QWidget::hide);
    // Undo, redo, the drawing area's gestures and a load change the view too.
    connect(&sessionSignals, &SessionSignals::historyChanged, this, &ViewWindow::Refresh);
    connect(&sessionSignals, &SessionSignals::switchesPutBack, this, &ViewWindow::Refresh);
    connect(&sessionSignals, &SessionSignals::displayModeChosen, this, &ViewWindow::Refresh);
    Refresh();
}

ViewWindow::~ViewWindow() = default;

void ViewWindow::Refresh()
{
    const ViewSettings& view = session_.program().state.view;
    ui_->lblDirection->setText(ToQString(ViewDirectionText(view)));
    ui_->lblScale->setText(ToQString(ViewScaleText(view)));
    // Set quietly: a box's click is the user's only.
    const QSignalBlocker whole(ui_->chkWholeAxes);
    const QSignalBlocker grid(ui_->chkGrid);
    const QSignalBlocker hidden(ui_->chkHidden);
    ui_->chkWholeAxes->setChecked(view.wholeAxes);
    ui_->chkGrid->setChecked(view.grid);
    ui_->chkHidden->setChecked(HiddenEdgesDashed(session_));
}

void ShowViewWindow(std::unique_ptr<ViewWindow>& window, Session& session, SessionSignals& sessionSignals, QWidget& main)
{
    if (!window) {
        window = std::make_unique<ViewWindow>(session, sessionSignals, &main);
        // Undo and redo work in it too.
        for (const char* name : {"actUndo", "actRedo"}) {
            if (auto* action = main.findChild<QAction*>(QString::fromLatin1(name)))
                window->addAction(action);
        }
        // Beside the main window where the screen has room, else over its left part, which
        // keeps the drawing area in sight.
        PlaceBeside(*window, main, BesideFallback::MainLeft);
    }
    window->Refresh();
    window->show();
    window->raise();
    window->activateWindow();
}
