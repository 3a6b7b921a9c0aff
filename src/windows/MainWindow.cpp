// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/MainWindow.h"
#include "ui_frmMain.h"

#include "core/actions/FigureRuns.h"
#include "core/actions/FileRuns.h"
#include "core/actions/HeldAction.h"
#include "core/actions/MainWindowRuns.h"
#include "core/actions/Session.h"
#include "core/actions/SessionWorksheet.h"
#include "core/actions/TransformationRuns.h"
#include "core/actions/VertexEditor.h"
#include "core/actions/DrawingDescription.h"
#include "core/model/Messages.h"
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
#include "windows/VertexEditorWindow.h"
#include "windows/Accessibility.h"
#include "windows/KeyboardAccess.h"
#include "windows/HelpWindow.h"
#include "windows/TranslationWindow.h"
#include "windows/RecordWindow.h"
#include "windows/ViewMouse.h"
#include "windows/ViewWindow.h"
#include "windows/CentredWindow.h"
#include "windows/MotionWindow.h"
#include "windows/LoadWindow.h"
#include "windows/RotationWindow.h"
#include "windows/SaveWindow.h"
#include "windows/ScalingWindow.h"
#include "windows/ContinuousWindow.h"
#include "windows/ReflectionWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QSignalBlocker>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QToolTip>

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

using Handler = void (MainWindow::*)();

struct ButtonUse {
    QPushButton* Ui::frmMain::*button;
    Handler click;
};
const ButtonUse kButtons[] = {
    {&Ui::frmMain::cmdSenClear, &MainWindow::ClearDrawingArea},
    {&Ui::frmMain::cmdReset, &MainWindow::ResetFigure},
    {&Ui::frmMain::cmdHelp, &MainWindow::OpenHelp},
    {&Ui::frmMain::cmdEnd, &MainWindow::EndProgram},
    {&Ui::frmMain::cmdDispAll, &MainWindow::ShowFigure},
    {&Ui::frmMain::cmdChouten, &MainWindow::EditVertices},
    {&Ui::frmMain::cmdLoad, &MainWindow::OpenLoad},
    {&Ui::frmMain::cmdSave, &MainWindow::OpenSave},
    {&Ui::frmMain::cmdIdou, &MainWindow::OpenTranslation},
    {&Ui::frmMain::cmdRotate, &MainWindow::OpenRotation},
    {&Ui::frmMain::cmdTaisho, &MainWindow::OpenReflection},
    {&Ui::frmMain::cmdScale, &MainWindow::OpenScaling},
    {&Ui::frmMain::cmdFukugou, &MainWindow::OpenContinuous},
};

// Pictures whose click does something; the others (imgAllClear, imgZahyo, Image1, Image2,
// Image3, imgTaisho) do nothing.
struct PictureClick {
    ImageBox* Ui::frmMain::*image;
    Handler click;
};
const PictureClick kPictureClicks[] = {
    {&Ui::frmMain::imgSenClear, &MainWindow::ClearDrawingArea},
    {&Ui::frmMain::imgHelp, &MainWindow::OpenHelp},
    {&Ui::frmMain::imgEnd, &MainWindow::EndProgram},
    {&Ui::frmMain::imgDispAll, &MainWindow::ShowFigure},
    {&Ui::frmMain::imgIdou, &MainWindow::TranslateAgain},
    {&Ui::frmMain::imgRotate, &MainWindow::RotateAgain},
    {&Ui::frmMain::imgScale, &MainWindow::ScaleAgain},
};

// The option buttons' click handlers run when a button becomes selected, by the user or from
// code; selecting the button that is already selected raises nothing.
struct OptionUse {
    QRadioButton* Ui::frmMain::*option;
    Handler click;
};

} // namespace

MainWindow::MainWindow(const QString& programFolder, QWidget* parent)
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
    AddMnemonics(*this);
    new KeyboardAccess(*this);
}

MainWindow::~MainWindow()
{
    // A drag still held ends with the session.
    delete viewMouse_;
    // The widgets go after the session: they let go of its canvases first.
    ui_->pctCood->SetCanvas(nullptr);
    ui_->pctShiki->SetCanvas(nullptr);
    session_->SetObserver(nullptr);
}

rt::Canvas& MainWindow::drawingArea()
{
    return session_->drawingArea();
}

rt::Canvas& MainWindow::reportPanel()
{
    return session_->reportPanel();
}

Program& MainWindow::program()
{
    return session_->program();
}

LessonRecorder& MainWindow::lesson()
{
    return session_->lesson();
}

void MainWindow::ApplyLooks()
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

void MainWindow::PreparePictures()
{
    connect(this, &MainWindow::firstFrameShown, this, [this] { setWindowIcon(ProgramIcon()); });
    for (const PictureUse& use : kPictures)
        ((*ui_).*use.image)->SetPicture(QString::fromLatin1(use.resource));
}

void MainWindow::ConnectHandlers()
{
    for (const ButtonUse& use : kButtons)
        connect((*ui_).*use.button, &QPushButton::clicked, this, [this, click = use.click] { (this->*click)(); });
    for (const PictureClick& use : kPictureClicks)
        connect((*ui_).*use.image, &ImageBox::clicked, this, [this, click = use.click] { (this->*click)(); });

    static const OptionUse kOptions[] = {
        {&Ui::frmMain::optNameOn, &MainWindow::ShowNames},
        {&Ui::frmMain::optNameOff, &MainWindow::HideNames},
        {&Ui::frmMain::optClear, &MainWindow::ClearBeforeEachDrawing},
        {&Ui::frmMain::optNotClear, &MainWindow::KeepEarlierDrawings},
        {&Ui::frmMain::optMaruOn, &MainWindow::ShowCircles},
        {&Ui::frmMain::optMaruoff, &MainWindow::HideCircles},
        {&Ui::frmMain::opt2D, &MainWindow::ShowFlat},
        {&Ui::frmMain::opt3D, &MainWindow::ShowOblique},
    };
    for (const OptionUse& use : kOptions) {
        connect((*ui_).*use.option, &QRadioButton::toggled, this, [this, click = use.click](bool selected) {
            if (selected)
                (this->*click)();
        });
    }

    connect(ui_->lstZukei, &ClickList::Click, this, &MainWindow::CatalogueEntryChosen);
    connect(ui_->hsbTangen, &QScrollBar::valueChanged, this, &MainWindow::CatalogueWidthChanged);
    // The heading label and a mouse press on the drawing area do nothing.
}

void MainWindow::ConnectSession()
{
    connect(signals_, &SessionSignals::pointerChanged, this,
            [](bool busy) { rt::SetMousePointer(busy ? rt::PointerBusy : rt::PointerDefault); });
    connect(signals_, &SessionSignals::figureDrawn, this, &MainWindow::figureDrawn);
    connect(signals_, &SessionSignals::switchesPutBack, this, &MainWindow::ShowSwitches);
    connect(signals_, &SessionSignals::displayModeChosen, this, &MainWindow::ShowDisplayMode);
    // What a screen reader reads for the drawing area and the report panel follows them.
    for (auto signal : {&SessionSignals::figureDrawn, &SessionSignals::lastPositionChanged, &SessionSignals::recordReplaced,
                        &SessionSignals::positionAdded})
        connect(signals_, signal, this, &MainWindow::ScheduleDescription);
    connect(signals_, &SessionSignals::pointerChanged, this, [this](bool busy) {
        if (!busy)
            ScheduleDescription();
    });
}

void MainWindow::ScheduleDescription()
{
    if (describing_)
        return;
    describing_ = true;
    QTimer::singleShot(0, this, [this] {
        describing_ = false;
        const DrawingDescription description = DescribeDrawing(*session_);
        ui_->pctCood->setAccessibleDescription(ToQString(DrawingAreaText(description)));
        ui_->pctShiki->setAccessibleDescription(ToQString(ReportPanelText(description)));
    });
}

void MainWindow::ConnectCommands()
{
    drawingMenu_ = InstallMainCommands(*this);
    connect(&zoom_, &WindowZoom::limitReached, this, &MainWindow::ShowZoomLimit);
    connect(signals_, &SessionSignals::historyChanged, this, &MainWindow::EnableHistoryCommands);
    EnableHistoryCommands();
    // A right click on the drawing area opens its menu; a press of any button draws nothing.
    ui_->pctCood->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui_->pctCood, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        if (!drawingMenu_->isEmpty())
            drawingMenu_->popup(ui_->pctCood->mapToGlobal(at));
    });
    viewMouse_ = new ViewMouse(*ui_->pctCood, *session_, [this] { return view_ && view_->isVisible(); },
                               [this] {
                                   if (view_)
                                       view_->Refresh();
                               });
}

void MainWindow::Start()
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
    if (pendingZoomLimit_ > 0)
        ShowZoomLimit(pendingZoomLimit_);
}

void MainWindow::CentreOnScreen()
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

void MainWindow::paintEvent(QPaintEvent* event)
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
        QTimer::singleShot(0, this, &MainWindow::firstFrameShown);
    }
}

// ---- Public operations ----------------------------------------------------------------------

void MainWindow::DrawFigure()
{
    Drive(::DrawFigure(*session_, PositionKind::Step));
}

void MainWindow::ShowFigure()
{
    Drive(::ShowFigure(*session_));
}

void MainWindow::ClearDrawingArea()
{
    Drive(::Clear(*session_));
}

void MainWindow::SelectDisplayMode(bool threeD)
{
    (threeD ? ui_->opt3D : ui_->opt2D)->setChecked(true);
}

void MainWindow::ShowLoadedName(const QString& text)
{
    Drive(::ShowLoadedName(*session_, ToUtf16(text)));
}

void MainWindow::ShowSwitches(const DisplaySwitches& switches)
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

void MainWindow::ShowDisplayMode(int mode)
{
    // The load shows the figure anew itself, once.
    const QSignalBlocker quiet2D(ui_->opt2D);
    const QSignalBlocker quiet3D(ui_->opt3D);
    (mode == 3 ? ui_->opt3D : ui_->opt2D)->setChecked(true);
}

// ---- Lesson record and undo -------------------------------------------------------------------

void MainWindow::Undo()
{
    session_->lesson().Undo();
}

void MainWindow::Redo()
{
    session_->lesson().Redo();
}

void MainWindow::RedrawTrace()
{
    Drive(::RedrawTrace(*session_));
}

void MainWindow::ToggleSwitchesRedrawTrace()
{
    session_->lesson().SetSwitchesRedrawTrace(!session_->lesson().switchesRedrawTrace());
}

bool MainWindow::switchesRedrawTrace() const
{
    return session_->lesson().switchesRedrawTrace();
}

void MainWindow::ShowRecord()
{
    ShowRecordWindow(record_, *session_, *signals_, *this);
}

void MainWindow::OpenView()
{
    ShowViewWindow(view_, *session_, *signals_, *this);
}

void MainWindow::EnableHistoryCommands()
{
    if (auto* undo = findChild<QAction*>(QStringLiteral("actUndo")))
        undo->setEnabled(session_->lesson().canUndo());
    if (auto* redo = findChild<QAction*>(QStringLiteral("actRedo")))
        redo->setEnabled(session_->lesson().canRedo());
}

// ---- Display options ------------------------------------------------------------------------

void MainWindow::ShowNames()
{
    Drive(ChooseNames(*session_, true));
}

void MainWindow::HideNames()
{
    Drive(ChooseNames(*session_, false));
}

void MainWindow::ShowCircles()
{
    Drive(ChooseCircles(*session_, true));
}

void MainWindow::HideCircles()
{
    Drive(ChooseCircles(*session_, false));
}

void MainWindow::ClearBeforeEachDrawing()
{
    ChooseClearPrevious(*session_, true);
}

void MainWindow::KeepEarlierDrawings()
{
    ChooseClearPrevious(*session_, false);
}

void MainWindow::ShowFlat()
{
    Drive(ChooseDisplayMode(*session_, 2));
}

void MainWindow::ShowOblique()
{
    Drive(ChooseDisplayMode(*session_, 3));
}

// ---- Catalogue ------------------------------------------------------------------------------

void MainWindow::CatalogueEntryChosen()
{
    Drive(ChooseCatalogueEntry(*session_, ui_->lstZukei->listIndex(), [this] {
        // The entry selected now: the drawing yields, and the selection may have moved meanwhile.
        const int selected = ui_->lstZukei->listIndex();
        return selected >= 0 ? ToUtf16(ui_->lstZukei->item(selected)->text()) : std::u16string();
    }));
}

void MainWindow::CatalogueWidthChanged(int value)
{
    const int width = static_cast<int>(std::lround(value / double(kTwipsPerPixel)));
    SetDesignWidth(*ui_->lstZukei, width);
}

// ---- Buttons --------------------------------------------------------------------------------

void MainWindow::ResetFigure()
{
    Drive(Reset(*session_));
}

void MainWindow::EndProgram()
{
    if (endAction_)
        endAction_();
    else
        EndProgramNow();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    EndProgram();
}

namespace {

// The dialogs that keep their fields between openings are made at the first click.
template <class Dialog>
void ShowKept(std::unique_ptr<Dialog>& dialog, MainWindow& main)
{
    if (!dialog)
        dialog.reset(new Dialog(main, &main));
    dialog->exec();
}

// The dialogs that start afresh each time. Deleted later, not at once: a handler of the
// dialog may still be running inside a yield when the dialog is closed. Returns the result of
// exec() and hands the dialog to inspect before it goes.
template <class Dialog>
int ShowDiscarded(MainWindow& main, const std::function<void(Dialog&)>& before = {},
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

void MainWindow::OpenTranslation()
{
    ShowKept(translation_, *this);
}

void MainWindow::OpenRotation()
{
    ShowKept(rotation_, *this);
}

void MainWindow::OpenScaling()
{
    ShowKept(scaling_, *this);
}

void MainWindow::OpenReflection()
{
    ShowKept(reflection_, *this);
}

void MainWindow::OpenCentred()
{
    ShowKept(centred_, *this);
}

void MainWindow::OpenMotion()
{
    ShowKept(motion_, *this);
}

void MainWindow::OpenHelp()
{
    ShowKept(help_, *this);
}

void MainWindow::OpenContinuous()
{
    ShowDiscarded<ContinuousWindow>(*this);
}

void MainWindow::EditVertices()
{
    // The whole editor session is one action: every assign it redraws belongs to it.
    HeldAction action(*session_);
    Drive(StartEditing(*session_));
    const int result = ShowDiscarded<VertexEditorWindow>(
        *this, [this](VertexEditorWindow& editor) { editor.SetWire(ToQString(session_->program().figure.wire)); });
    if (result == QDialog::Accepted) {
        // Its handler runs when the selection changes.
        ui_->optNameOn->setChecked(true);
        Drive(FinishEditing(*session_));
    }
    Drive(action.End());
}

void MainWindow::OpenLoad()
{
    HeldAction action(*session_);
    QString path;
    ShowDiscarded<LoadWindow>(*this, {}, [&path](LoadWindow& dialog) { path = dialog.chosenPath(); });
    if (!path.isEmpty())
        LoadFigureFile(path);
    Drive(action.End());
}

void MainWindow::LoadFigureFile(const QString& path)
{
    Drive(::LoadFigureFile(*session_, ToUtf16(path)));
}

void MainWindow::OpenSave()
{
    ShowDiscarded<SaveWindow>(*this);
}

// ---- Repeat pictures ------------------------------------------------------------------------

void MainWindow::TranslateAgain()
{
    repeatTranslation_.Run([this] { Drive(RepeatTranslation(*session_)); });
}

void MainWindow::RotateAgain()
{
    repeatRotation_.Run([this] { Drive(RepeatRotation(*session_)); });
}

void MainWindow::ScaleAgain()
{
    repeatScaling_.Run([this] { Drive(RepeatScaling(*session_)); });
}

// ---- Worksheets ---------------------------------------------------------------------------

QString MainWindow::figureName() const
{
    return ToQString(session_->figureName());
}

void MainWindow::ExportPicture()
{
    ::ExportPicture(*this, TakePicture(reportPanel(), drawingArea(), figureName()));
}

void MainWindow::PrintPicture()
{
    const LessonRecorder& lesson = session_->lesson();
    ::PrintWorksheet(*this, WorksheetFigureOf(*session_), lesson.decimals(),
                     TakePicture(reportPanel(), drawingArea(), figureName()),
                     [&lesson] { return PositionTable(lesson.record(), lesson.decimals()); });
}

void MainWindow::CopyPicture()
{
    ::CopyPicture(TakePicture(reportPanel(), drawingArea(), figureName()));
}

// ---- Zoom -----------------------------------------------------------------------------------

void MainWindow::ZoomIn()
{
    zoom_.StepUp();
}

void MainWindow::ZoomOut()
{
    zoom_.StepDown();
}

void MainWindow::ZoomReset()
{
    zoom_.Reset();
}

void MainWindow::ToggleFullScreen()
{
    zoom_.ToggleFullScreen();
}

void MainWindow::LeaveFullScreen()
{
    zoom_.LeaveFullScreen();
}

void MainWindow::SetZoom(double factor)
{
    zoom_.SetFactor(factor);
}

void MainWindow::ShowZoomLimit(double factor)
{
    if (!isVisible()) {
        pendingZoomLimit_ = factor;
        return;
    }
    pendingZoomLimit_ = 0;
    const QString text = ToQString(msg::kZoomLimitPrefix) + QString::number(std::lround(factor * 100))
                       + ToQString(msg::kZoomLimitSuffix);
    QWidget* panel = ui_->pctShiki;
    QToolTip::showText(panel->mapToGlobal(QPoint(0, panel->height())), text, panel, QRect(), 5000);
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
