// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/HelpWindow.h"

#include "core/actions/FileRuns.h"
#include "core/files/HelpText.h"
#include "platform/core/QtText.h"
#include "platform/ui/Palette.h"
#include "ui_frmHelp.h"
#include "windows/DialogKeys.h"
#include "windows/DialogLook.h"
#include "windows/LongLines.h"
#include "windows/MainView.h"
#include "windows/Pictures.h"
#include "windows/RunDriver.h"
#include "windows/Zoom.h"

#include <QKeyEvent>

namespace {

// Shows one of three help texts in a single text box. The constructor builds the form and connects
// the buttons; FirstShowing then places the window over the main window and loads the usage text.
// The three Show methods differ only in the file name they give to ShowHelpText, which reads the
// file, keeps the text in text_ and displays an adapted copy.
constexpr uint32_t kLightGreen = 0x00C0FFC0u;
constexpr uint32_t kWhite = 0x00FFFFFFu;

const ControlLook kColours[] = {
    {"", kLightGreen, rt::kSysWindowText},
    {"txtHelp", kWhite, rt::kSysWindowText},
    {"cmdReturn", rt::kSysWindowBack, kSysButtonText},
    {"cmdUsage", rt::kSysWindowBack, kSysButtonText},
    {"cmdLearn", rt::kSysWindowBack, kSysButtonText},
    {"cmdEditCW", rt::kSysWindowBack, kSysButtonText},
};

const FontLook kFonts[] = {kDialogFont};

} // namespace

HelpWindow::HelpWindow(MainView& view, QWidget* parent)
    : KeptDialog(parent), view_(view), ui_(std::make_unique<Ui::frmHelp>())
{
    // Creates the controls, so it has to come before the lines that use them.
    ui_->setupUi(this);
    MarkAsForm(*this);
    // CustomizeWindowHint drops the default title bar buttons, and only the title is asked for
    // again.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    ApplyFonts(*this, kFonts);
    ApplyColours(*this, kColours);
    setWindowIcon(QIcon(SvgPixmap(QStringLiteral(":/icons/help.svg"), QSize(32, 32))));
    (new DialogKeys(*this))->CloseWith(ui_->cmdReturn);
    // Lets eventFilter see the keys of the text box before the box does.
    ui_->txtHelp->installEventFilter(this);

    connect(ui_->cmdUsage, &QPushButton::clicked, this, &HelpWindow::ShowUsage);
    connect(ui_->cmdLearn, &QPushButton::clicked, this, &HelpWindow::ShowLearning);
    connect(ui_->cmdEditCW, &QPushButton::clicked, this, &HelpWindow::ShowEditing);
    connect(ui_->cmdReturn, &QPushButton::clicked, this, &HelpWindow::CloseWindow);
}

// Defined here, where Ui::frmHelp is a complete type; unique_ptr cannot delete the type that the
// header only declares.
HelpWindow::~HelpWindow() = default;

void HelpWindow::FirstShowing()
{
    move(view_.mainWindow().pos());
    // The main window's size at 100 %: the zoom shows the help window at the main window's factor.
    resize(DesignSize(view_.mainWindow()));
    ShowUsage();
}

void HelpWindow::ShowHelpText(std::u16string_view fileName)
{
    std::u16string text;
    // The text comes back through the last argument, so it is used only after Drive has returned.
    Drive(ReadHelp(view_.session(), std::u16string(fileName), text));
    text_ = ToQString(text);
    // text_ keeps the line ends as read, and only the copy is changed: A, CR LF, B is shown as A,
    // LF, B, with long lines broken afterwards.
    QString shown = text_;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    ui_->txtHelp->setPlainText(BreakLongLines(shown));
}

void HelpWindow::ShowUsage()
{
    ShowHelpText(kUsageHelp);
}

void HelpWindow::ShowLearning()
{
    ShowHelpText(kLearningHelp);
}

void HelpWindow::ShowEditing()
{
    ShowHelpText(kEditingHelp);
}

void HelpWindow::CloseWindow()
{
    // KeptDialog still counts the window as loaded, so the next showing does not run FirstShowing
    // again.
    hide();
}

bool HelpWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Other keys, such as the arrows, go on to the box, so the text can still be scrolled.
    if (watched == ui_->txtHelp && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<const QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape) {
            ui_->cmdReturn->click(); // as 戻る
            return true;
        }
        // The box is read-only, so typed characters change nothing; Enter must not reach the
        // window either, where it would press a button.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            return true;
    }
    return QDialog::eventFilter(watched, event);
}
