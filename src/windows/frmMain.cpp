// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/frmMain.h"
#include "ui_frmMain.h"

#include "core/actions/FigureRuns.h"
#include "core/actions/FileRuns.h"
#include "core/actions/HeldAction.h"
#include "core/actions/MainWindowRuns.h"
#include "core/actions/Session.h"
#include "core/actions/TransformationRuns.h"
#include "core/actions/VertexEditor.h"
#include "platform/core/QtText.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/GroupFrames.h"
#include "platform/ui/Palette.h"
#include "platform/ui/QtText.h"
#include "platform/ui/Yield.h"
#include "windows/FirstFrameHold.h"
#include "windows/MainCommands.h"
#include "windows/Pictures.h"
#include "windows/PositionTable.h"
#include "windows/RunDriver.h"
#include "windows/SessionSignals.h"
#include "windows/Worksheet.h"
#include "windows/Zoom.h"
#include "windows/frmEdit.h"
#include "windows/frmHelp.h"
#include "windows/frmIdou.h"
#include "windows/frmKiroku.h"
#include "windows/frmLoad.h"
#include "windows/frmRotate.h"
#include "windows/frmSave.h"
#include "windows/frmScale.h"
#include "windows/frmSettei.h"
#include "windows/frmTaisho.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QSignalBlocker>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kTwipsPerPixel = 15;
constexpr QSize kClientSize(9600 / kTwipsPerPixel, 5640 / kTwipsPerPixel);

// The window's own colours: white back, grey fore.
constexpr uint32_t kFormBack = 0x00FFFFFFu;
constexpr uint32_t kFormFore = 0x00808080u;
constexpr uint32_t kLightGreen = 0x00C0FFC0u;
constexpr uint32_t kNoColour = 0xFFFFFFFFu; // keep the style's colour

const QString kControlFont = QStringLiteral("ＭＳ Ｐゴシック");
constexpr double kControlPoints = 9;

// Font and colours of a control, by object name.
struct ControlLook {
    const char* name;
    uint32_t back;
    uint32_t fore;
};

// Every button, frame, option button and the list: the control font and the window back
// colour; frames, option buttons and the label also the window text colour.
const ControlLook kControlLooks[] = {
    {"lblZukei", kLightGreen, rt::kSysWindowText},
    {"lstZukei", rt::kSysWindowBack, kNoColour},
    {"Frame1", rt::kSysWindowBack, rt::kSysWindowText},
    {"Frame2", rt::kSysWindowBack, rt::kSysWindowText},
    {"Frame3", rt::kSysWindowBack, rt::kSysWindowText},
    {"frmClear", rt::kSysWindowBack, rt::kSysWindowText},
    {"optNameOn", rt::kSysWindowBack, rt::kSysWindowText},
    {"optNameOff", rt::kSysWindowBack, rt::kSysWindowText},
    {"optClear", rt::kSysWindowBack, rt::kSysWindowText},
    {"optNotClear", rt::kSysWindowBack, rt::kSysWindowText},
    {"optMaruOn", rt::kSysWindowBack, rt::kSysWindowText},
    {"optMaruoff", rt::kSysWindowBack, rt::kSysWindowText},
    {"opt2D", rt::kSysWindowBack, rt::kSysWindowText},
    {"opt3D", rt::kSysWindowBack, rt::kSysWindowText},
    {"cmdSenClear", rt::kSysWindowBack, kNoColour},
    {"cmdReset", rt::kSysWindowBack, kNoColour},
    {"cmdHelp", rt::kSysWindowBack, kNoColour},
    {"cmdEnd", rt::kSysWindowBack, kNoColour},
    {"cmdDispAll", rt::kSysWindowBack, kNoColour},
    {"cmdChouten", rt::kSysWindowBack, kNoColour},
    {"cmdLoad", rt::kSysWindowBack, kNoColour},
    {"cmdSave", rt::kSysWindowBack, kNoColour},
    {"cmdIdou", rt::kSysWindowBack, kNoColour},
    {"cmdRotate", rt::kSysWindowBack, kNoColour},
    {"cmdTaisho", rt::kSysWindowBack, kNoColour},
    {"cmdScale", rt::kSysWindowBack, kNoColour},
    {"cmdFukugou", rt::kSysWindowBack, kNoColour},
};

// The pictures beside the buttons and their pictograms.
struct PictureUse {
    ImageBox* Ui::frmMain::*image;
    const char* resource;
};
const PictureUse kPictures[] = {
    {&Ui::frmMain::imgSenClear, ":/icons/erase.svg"},
    {&Ui::frmMain::imgAllClear, ":/icons/reset.svg"},
    {&Ui::frmMain::imgHelp, ":/icons/help.svg"},
    {&Ui::frmMain::imgEnd, ":/icons/end.svg"},
    {&Ui::frmMain::imgDispAll, ":/icons/display.svg"},
    {&Ui::frmMain::imgZahyo, ":/icons/edit.svg"},
    {&Ui::frmMain::Image1, ":/icons/load.svg"},
    {&Ui::frmMain::Image3, ":/icons/save.svg"},
    {&Ui::frmMain::imgIdou, ":/icons/translate.svg"},
    {&Ui::frmMain::imgRotate, ":/icons/rotate.svg"},
    {&Ui::frmMain::Image2, ":/icons/reflect.svg"},
    {&Ui::frmMain::imgScale, ":/icons/scale.svg"},
    {&Ui::frmMain::imgTaisho, ":/icons/continuous.svg"},
};

using Handler = void (frmMain::*)();

struct ButtonUse {
    QPushButton* Ui::frmMain::*button;
    Handler click;
};
const ButtonUse kButtons[] = {
    {&Ui::frmMain::cmdSenClear, &frmMain::cmdSenClear_Click},
    {&Ui::frmMain::cmdReset, &frmMain::cmdReset_Click},
    {&Ui::frmMain::cmdHelp, &frmMain::cmdHelp_Click},
    {&Ui::frmMain::cmdEnd, &frmMain::cmdEnd_Click},
    {&Ui::frmMain::cmdDispAll, &frmMain::cmdDispAll_Click},
    {&Ui::frmMain::cmdChouten, &frmMain::cmdChouten_Click},
    {&Ui::frmMain::cmdLoad, &frmMain::cmdLoad_Click},
    {&Ui::frmMain::cmdSave, &frmMain::cmdSave_Click},
    {&Ui::frmMain::cmdIdou, &frmMain::cmdIdou_Click},
    {&Ui::frmMain::cmdRotate, &frmMain::cmdRotate_Click},
    {&Ui::frmMain::cmdTaisho, &frmMain::cmdTaisho_Click},
    {&Ui::frmMain::cmdScale, &frmMain::cmdScale_Click},
    {&Ui::frmMain::cmdFukugou, &frmMain::cmdFukugou_Click},
};

// Pictures whose click does something; the others (imgAllClear, imgZahyo, Image1, Image2,
// Image3, imgTaisho) do nothing.
struct PictureClick {
    ImageBox* Ui::frmMain::*image;
    Handler click;
};
const PictureClick kPictureClicks[] = {
    {&Ui::frmMain::imgSenClear, &frmMain::cmdSenClear_Click},
    {&Ui::frmMain::imgHelp, &frmMain::cmdHelp_Click},
    {&Ui::frmMain::imgEnd, &frmMain::cmdEnd_Click},
    {&Ui::frmMain::imgDispAll, &frmMain::cmdDispAll_Click},
    {&Ui::frmMain::imgIdou, &frmMain::imgIdou_Click},
    {&Ui::frmMain::imgRotate, &frmMain::imgRotate_Click},
    {&Ui::frmMain::imgScale, &frmMain::imgScale_Click},
};

// The option buttons' click handlers run when a button becomes selected, by the user or from
// code; selecting the button that is already selected raises nothing.
struct OptionUse {
    QRadioButton* Ui::frmMain::*option;
    Handler click;
};

} // namespace

frmMain::frmMain(const QString& programFolder, QWidget* parent)
    : QWidget(parent),
      session_(std::make_unique<Session>(
          SessionServices{std::make_shared<rt::QtTextServices>(), rt::DesktopSystemColours(), ToUtf16(programFolder)})),
      signals_(new SessionSignals(this)),
      ui_(std::make_unique<Ui::frmMain>())
{
    session_->SetObserver(signals_);
    // The frames measure their captions as soon as they get them; lend them the control font
    // for that, so that the default font, which no control shows, is never loaded.
    setFont(rt::ClassicFont(kControlFont, kControlPoints));
    ui_->setupUi(this);
    MarkAsForm(*this);
    setFixedSize(kClientSize);
    ApplyLooks();
    setFont(QFont());
    ui_->pctCood->SetCanvas(&session_->drawingArea());
    ui_->pctShiki->SetCanvas(&session_->reportPanel());
    PreparePictures();
    ConnectHandlers();
    ConnectSession();
    ConnectCommands();
}

frmMain::~frmMain()
{
    // The widgets go after the session: they let go of its canvases first.
    ui_->pctCood->SetCanvas(nullptr);
    ui_->pctShiki->SetCanvas(nullptr);
    session_->SetObserver(nullptr);
}

rt::Canvas& frmMain::cood()
{
    return session_->drawingArea();
}

rt::Canvas& frmMain::shiki()
{
    return session_->reportPanel();
}

Program& frmMain::program()
{
    return session_->program();
}

LessonRecorder& frmMain::lesson()
{
    return session_->lesson();
}

void frmMain::ApplyLooks()
{
    QPalette form = palette();
    form.setColor(QPalette::Window, rt::ColourFromNumber(kFormBack));
    form.setColor(QPalette::WindowText, rt::ColourFromNumber(kFormFore));
    setPalette(form);
    setAutoFillBackground(true);

    const QFont controlFont = rt::ClassicFont(kControlFont, kControlPoints);
    for (const ControlLook& look : kControlLooks) {
        auto* control = findChild<QWidget*>(QString::fromLatin1(look.name));
        if (!control)
            continue;
        control->setFont(controlFont);
        QPalette colours = control->palette();
        const QColor back = rt::ColourFromNumber(look.back);
        colours.setColor(QPalette::Window, back);
        colours.setColor(QPalette::Button, back);
        colours.setColor(QPalette::Base, back);
        if (look.fore != kNoColour) {
            const QColor fore = rt::ColourFromNumber(look.fore);
            colours.setColor(QPalette::WindowText, fore);
            colours.setColor(QPalette::Text, fore);
        }
        control->setPalette(colours);
        control->setAutoFillBackground(true);
    }

    rt::DrawGroupFramesWithoutImageFiles(*this);
}

void frmMain::PreparePictures()
{
    connect(this, &frmMain::firstFrameShown, this, [this] { setWindowIcon(ProgramIcon()); });
    for (const PictureUse& use : kPictures)
        ((*ui_).*use.image)->SetPicture(QString::fromLatin1(use.resource));
}

void frmMain::ConnectHandlers()
{
    for (const ButtonUse& use : kButtons)
        connect((*ui_).*use.button, &QPushButton::clicked, this, [this, click = use.click] { (this->*click)(); });
    for (const PictureClick& use : kPictureClicks)
        connect((*ui_).*use.image, &ImageBox::clicked, this, [this, click = use.click] { (this->*click)(); });

    static const OptionUse kOptions[] = {
        {&Ui::frmMain::optNameOn, &frmMain::optNameOn_Click},
        {&Ui::frmMain::optNameOff, &frmMain::optNameOff_Click},
        {&Ui::frmMain::optClear, &frmMain::optClear_Click},
        {&Ui::frmMain::optNotClear, &frmMain::optNotClear_Click},
        {&Ui::frmMain::optMaruOn, &frmMain::optMaruOn_Click},
        {&Ui::frmMain::optMaruoff, &frmMain::optMaruoff_Click},
        {&Ui::frmMain::opt2D, &frmMain::opt2D_Click},
        {&Ui::frmMain::opt3D, &frmMain::opt3D_Click},
    };
    for (const OptionUse& use : kOptions) {
        connect((*ui_).*use.option, &QRadioButton::toggled, this, [this, click = use.click](bool selected) {
            if (selected)
                (this->*click)();
        });
    }

    connect(ui_->lstZukei, &ClickList::Click, this, &frmMain::lstZukei_Click);
    connect(ui_->hsbTangen, &QScrollBar::valueChanged, this, &frmMain::hsbTangen_Change);
    // The heading label and a mouse press on the drawing area do nothing.
}

void frmMain::ConnectSession()
{
    connect(signals_, &SessionSignals::pointerChanged, this,
            [](bool busy) { rt::SetMousePointer(busy ? rt::PointerBusy : rt::PointerDefault); });
    connect(signals_, &SessionSignals::figureDrawn, this, &frmMain::graphDrawn);
    connect(signals_, &SessionSignals::switchesPutBack, this, &frmMain::ShowSwitches);
    connect(signals_, &SessionSignals::displayModeChosen, this, &frmMain::ShowDisplayMode);
}

void frmMain::ConnectCommands()
{
    drawingMenu_ = InstallMainCommands(*this);
    connect(signals_, &SessionSignals::historyChanged, this, &frmMain::EnableHistoryCommands);
    EnableHistoryCommands();
    // A right click on the drawing area opens its menu; a press of any button draws nothing.
    ui_->pctCood->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui_->pctCood, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        if (!drawingMenu_->isEmpty())
            drawingMenu_->popup(ui_->pctCood->mapToGlobal(at));
    });
}

void frmMain::Start()
{
    StartSession(*session_);
    CentreOnScreen();
    // The first frame shows the first figure whole; the prompt and the first drawing's
    // please-wait line and busy pointer come and go before it.
    FirstFrameHold hold(*this);
    show();
    // The frame is known only once the window is shown; centre the whole of it.
    CentreOnScreen();
    std::vector<std::u16string> titles;
    Drive(ReadCatalogue(*session_, titles));
    for (const std::u16string& title : titles)
        ui_->lstZukei->addItem(ToQString(title));
    ShowStartPrompt(*session_);
    if (ui_->lstZukei->count() > 0) {
        // From no current entry, so that the selection always changes and raises Click (the
        // list may have made entry 0 current, unselected, when it took the focus).
        ui_->lstZukei->ClearSelection();
        ui_->lstZukei->setCurrentRow(0);
    } else {
        // No catalogue: the fresh axes and the prompt, nothing selected.
        Drive(::Clear(*session_));
    }
    // The lesson begins with the first figure: there is nothing before it to go back to.
    session_->lesson().ForgetHistory();
}

void frmMain::CentreOnScreen()
{
    if (zoom_.fullScreen())
        return;
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const QSize outer = frameGeometry().size();
    const QPoint topLeft(area.x() + (area.width() - outer.width()) / 2,
                         area.y() + (area.height() - outer.height()) / 2);
    if (frameGeometry().topLeft() != topLeft)
        move(topLeft);
}

void frmMain::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    // The window's picture: the program's icon at the top left, behind the controls. Clipped to
    // its square first: the window's own paint region is the window less its controls, and
    // drawing under that region makes the painter build a clip of all its holes (some 700 kB,
    // for one picture).
    const QRect place = zoom_.Place(QRect(0, 0, 32, 32));
    QPainter painter(this);
    painter.setClipRect(place);
    painter.drawPixmap(place.topLeft(), SvgPixmap(kProgramIconResource, place.size(), devicePixelRatioF()));
    if (!firstFramePainted_) {
        firstFramePainted_ = true;
        // Queued: the frame reaches the screen when every control of it has painted.
        QTimer::singleShot(0, this, &frmMain::firstFrameShown);
    }
}

// ---- Public operations ----------------------------------------------------------------------

void frmMain::DrawGraph()
{
    Drive(DrawFigure(*session_, PositionKind::Step));
}

void frmMain::cmdDispAll_Click()
{
    Drive(ShowFigure(*session_));
}

void frmMain::cmdSenClear_Click()
{
    Drive(::Clear(*session_));
}

void frmMain::SelectDisplayMode(bool threeD)
{
    (threeD ? ui_->opt3D : ui_->opt2D)->setChecked(true);
}

void frmMain::ShowLoadedName(const QString& text)
{
    Drive(::ShowLoadedName(*session_, ToUtf16(text)));
}

void frmMain::ShowSwitches(const DisplaySwitches& switches)
{
    const std::pair<QRadioButton*, bool> options[] = {
        {ui_->optNameOn, switches.showNames != 0},       {ui_->optNameOff, switches.showNames == 0},
        {ui_->optClear, switches.clearPrevious != 0},    {ui_->optNotClear, switches.clearPrevious == 0},
        {ui_->optMaruOn, switches.showCircles != 0},     {ui_->optMaruoff, switches.showCircles == 0},
        {ui_->opt2D, switches.displayMode == 2},         {ui_->opt3D, switches.displayMode == 3},
    };
    std::vector<QSignalBlocker> quiet;
    quiet.reserve(std::size(options));
    for (const auto& [option, selected] : options)
        quiet.emplace_back(option);
    for (const auto& [option, selected] : options) {
        if (selected)
            option->setChecked(true);
    }
}

void frmMain::ShowDisplayMode(int mode)
{
    // The load shows the figure anew itself, once.
    const QSignalBlocker quiet2D(ui_->opt2D);
    const QSignalBlocker quiet3D(ui_->opt3D);
    (mode == 3 ? ui_->opt3D : ui_->opt2D)->setChecked(true);
}

// ---- Lesson record and undo -------------------------------------------------------------------

void frmMain::Undo()
{
    session_->lesson().Undo();
}

void frmMain::Redo()
{
    session_->lesson().Redo();
}

void frmMain::RedrawTrace()
{
    Drive(::RedrawTrace(*session_));
}

void frmMain::ShowKiroku()
{
    ShowKirokuWindow(kiroku_, *session_, *signals_, *this);
}

void frmMain::EnableHistoryCommands()
{
    if (auto* undo = findChild<QAction*>(QStringLiteral("actUndo")))
        undo->setEnabled(session_->lesson().canUndo());
    if (auto* redo = findChild<QAction*>(QStringLiteral("actRedo")))
        redo->setEnabled(session_->lesson().canRedo());
}

// ---- Display options ------------------------------------------------------------------------

void frmMain::optNameOn_Click()
{
    Drive(ChooseNames(*session_, true));
}

void frmMain::optNameOff_Click()
{
    Drive(ChooseNames(*session_, false));
}

void frmMain::optMaruOn_Click()
{
    Drive(ChooseCircles(*session_, true));
}

void frmMain::optMaruoff_Click()
{
    Drive(ChooseCircles(*session_, false));
}

void frmMain::optClear_Click()
{
    ChooseClearPrevious(*session_, true);
}

void frmMain::optNotClear_Click()
{
    ChooseClearPrevious(*session_, false);
}

void frmMain::opt2D_Click()
{
    Drive(ChooseDisplayMode(*session_, 2));
}

void frmMain::opt3D_Click()
{
    Drive(ChooseDisplayMode(*session_, 3));
}

// ---- Catalogue ------------------------------------------------------------------------------

void frmMain::lstZukei_Click()
{
    Drive(ChooseCatalogueEntry(*session_, ui_->lstZukei->listIndex(), [this] {
        // The entry selected now: the drawing yields, and the selection may have moved meanwhile.
        const int selected = ui_->lstZukei->listIndex();
        return selected >= 0 ? ToUtf16(ui_->lstZukei->item(selected)->text()) : std::u16string();
    }));
}

void frmMain::hsbTangen_Change(int value)
{
    const int width = static_cast<int>(std::lround(value / double(kTwipsPerPixel)));
    SetDesignWidth(*ui_->lstZukei, width);
}

// ---- Buttons --------------------------------------------------------------------------------

void frmMain::cmdReset_Click()
{
    Drive(Reset(*session_));
}

void frmMain::cmdEnd_Click()
{
    if (endAction_)
        endAction_();
    else
        EndProgramNow();
}

void frmMain::closeEvent(QCloseEvent* event)
{
    event->accept();
    cmdEnd_Click();
}

namespace {

// The dialogs that keep their fields between openings are made at the first click.
template <class Dialog>
void ShowKept(std::unique_ptr<Dialog>& dialog, frmMain& main)
{
    if (!dialog)
        dialog.reset(new Dialog(main, &main));
    dialog->exec();
}

// The dialogs that start afresh each time. Deleted later, not at once: a handler of the
// dialog may still be running inside a yield when the dialog is closed. Returns the result of
// exec() and hands the dialog to inspect before it goes.
template <class Dialog>
int ShowDiscarded(frmMain& main, const std::function<void(Dialog&)>& before = {},
                  const std::function<void(Dialog&)>& after = {})
{
    auto* dialog = new Dialog(main, &main);
    if (before)
        before(*dialog);
    const int result = dialog->exec();
    if (after)
        after(*dialog);
    dialog->deleteLater();
    return result;
}

} // namespace

void frmMain::cmdIdou_Click()
{
    ShowKept(idou_, *this);
}

void frmMain::cmdRotate_Click()
{
    ShowKept(rotate_, *this);
}

void frmMain::cmdScale_Click()
{
    ShowKept(scale_, *this);
}

void frmMain::cmdTaisho_Click()
{
    ShowKept(taisho_, *this);
}

void frmMain::cmdHelp_Click()
{
    ShowKept(help_, *this);
}

void frmMain::cmdFukugou_Click()
{
    ShowDiscarded<frmSettei>(*this);
}

void frmMain::cmdChouten_Click()
{
    // The whole editor session is one action: every assign it redraws belongs to it.
    HeldAction action(*session_);
    Drive(StartEditing(*session_));
    const int result = ShowDiscarded<frmEdit>(
        *this, [this](frmEdit& editor) { editor.SetWire(ToQString(session_->program().figure.wire)); });
    if (result == QDialog::Accepted) {
        // Its handler runs when the selection changes.
        ui_->optNameOn->setChecked(true);
        Drive(FinishEditing(*session_));
    }
    Drive(action.End());
}

void frmMain::cmdLoad_Click()
{
    HeldAction action(*session_);
    QString path;
    ShowDiscarded<frmLoad>(*this, {}, [&path](frmLoad& dialog) { path = dialog.chosenPath(); });
    if (!path.isEmpty())
        LoadFigureFile(path);
    Drive(action.End());
}

void frmMain::LoadFigureFile(const QString& path)
{
    Drive(::LoadFigureFile(*session_, ToUtf16(path)));
}

void frmMain::cmdSave_Click()
{
    ShowDiscarded<frmSave>(*this);
}

// ---- Repeat pictures ------------------------------------------------------------------------

void frmMain::imgIdou_Click()
{
    repeatTranslation_.Run([this] { Drive(RepeatTranslation(*session_)); });
}

void frmMain::imgRotate_Click()
{
    repeatRotation_.Run([this] { Drive(RepeatRotation(*session_)); });
}

void frmMain::imgScale_Click()
{
    repeatScaling_.Run([this] { Drive(RepeatScaling(*session_)); });
}

// ---- Worksheets ---------------------------------------------------------------------------

QString frmMain::figureName() const
{
    return ToQString(session_->figureName());
}

void frmMain::ExportPicture()
{
    ::ExportPicture(*this, TakePicture(shiki(), cood(), figureName()));
}

void frmMain::PrintPicture()
{
    const LessonRecorder& lesson = session_->lesson();
    ::PrintPicture(*this, TakePicture(shiki(), cood(), figureName()),
                   [&lesson] { return PositionTable(lesson.record(), lesson.decimals()); });
}

void frmMain::CopyPicture()
{
    ::CopyPicture(TakePicture(shiki(), cood(), figureName()));
}

// ---- Zoom -----------------------------------------------------------------------------------

void frmMain::ZoomIn()
{
    zoom_.StepUp();
}

void frmMain::ZoomOut()
{
    zoom_.StepDown();
}

void frmMain::ZoomReset()
{
    zoom_.Reset();
}

void frmMain::ToggleFullScreen()
{
    zoom_.ToggleFullScreen();
}

void frmMain::LeaveFullScreen()
{
    zoom_.LeaveFullScreen();
}

void frmMain::SetZoom(double factor)
{
    zoom_.SetFactor(factor);
}

// ---- Ending ---------------------------------------------------------------------------------

void EndProgramNow()
{
    // Inside a yield the click runs in the middle of a drawing or a transformation run; the
    // event loop would see a request to quit only after all of it. So the process ends right
    // here, without unwinding: nothing is kept between runs, there is nothing to save.
    if (rt::YieldDepth() > 0) {
        std::fflush(nullptr);
        std::_Exit(0);
    }
    QCoreApplication::exit(0);
}
