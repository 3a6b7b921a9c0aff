// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/ContinuousWindow.h"

#include "core/actions/ContinuousDialog.h"
#include "platform/core/QtText.h"
#include "platform/ui/Palette.h"
#include "ui_frmSettei.h"
#include "windows/DialogKeys.h"
#include "windows/DialogLook.h"
#include "windows/MainView.h"
#include "windows/RunDriver.h"
#include "windows/Zoom.h"

#include <QMouseEvent>

namespace {

// Puts the form together and carries its fifteen text fields to and from ContinuousFields. The
// constructor sets looks, key chains and signals, but reads nothing from the session; the first
// setVisible(true) does that and fills the boxes through ShowFields. Execute goes the other way:
// TypedFields gathers the boxes for ContinuousRun, which Drive carries out inside the run_ latch.
// Clicks on the command labels come in through eventFilter and change only the text of txtCMD.
constexpr uint32_t kWhite = 0x00FFFFFFu;
constexpr uint32_t kGreen = 0x00008000u;
// Red is the lowest byte: 0x00000080 is red 128 alone, while 0x00808000 is blue and green 128
// without red.
constexpr uint32_t kMaroon = 0x00000080u;
constexpr uint32_t kTeal = 0x00808000u;
constexpr uint32_t kOlive = 0x00008080u;
constexpr uint32_t kDarkTeal = 0x00404000u;
constexpr uint32_t kMagenta = 0x00FF00FFu;

// The names must match the object names in the form, because ApplyColours passes over a row whose
// control it does not find.
const ControlLook kColours[] = {
    {"", kWhite, rt::kSysWindowText},
    {"lblIdouL", kGreen, kWhite},
    {"Label5", kMaroon, kWhite},
    {"lblRotateL", kTeal, kWhite},
    {"lblScaleL", kOlive, kWhite},
    {"Label2", kDarkTeal, kWhite},
    {"Label3", rt::kSysWindowBack, rt::kSysWindowText},
    {"Label1", rt::kSysWindowBack, rt::kSysWindowText},
    {"Label6", rt::kSysWindowBack, rt::kSysWindowText},
    {"lblCmdI", kWhite, rt::kSysWindowText},
    {"lblCmdR", kWhite, rt::kSysWindowText},
    {"lblCmdS", kWhite, rt::kSysWindowText},
    {"lblCMDTaisho", kWhite, rt::kSysWindowText},
    {"cmdOK", rt::kSysWindowBack, rt::kSysWindowText},
    {"Label4_0", kMagenta, rt::kSysWindowText},
    {"Label4_1", kMagenta, rt::kSysWindowText},
    {"Label4_2", kMagenta, rt::kSysWindowText},
    {"Label4_3", kMagenta, rt::kSysWindowText},
    {"Label4_4", kMagenta, rt::kSysWindowText},
    {"Label4_5", kMagenta, rt::kSysWindowText},
    {"Label4_6", kMagenta, rt::kSysWindowText},
    {"Label4_7", kMagenta, rt::kSysWindowText},
    {"Label4_8", kMagenta, rt::kSysWindowText},
    {"Label4_9", kMagenta, rt::kSysWindowText},
    {"Label4_10", kMagenta, rt::kSysWindowText},
    {"Label4_11", kMagenta, rt::kSysWindowText},
};

const FontLook kFonts[] = {kDialogFont};

// The labels whose click appends a command letter.
struct CommandLabel {
    const char* name;
    char16_t letter;
};
const CommandLabel kCommandLabels[] = {
    {"lblCmdI", u'T'}, {"lblCmdR", u'R'}, {"lblCmdS", u'S'}, {"lblCMDTaisho", u'I'}};

} // namespace

ContinuousWindow::ContinuousWindow(MainView& view, QWidget* parent)
    : QDialog(parent), view_(view), ui_(std::make_unique<Ui::frmSettei>())
{
    // Must come first: the steps below look controls up by object name or use the ui_ pointers,
    // which setupUi creates.
    ui_->setupUi(this);
    MarkAsForm(*this);
    ApplyFonts(*this, kFonts);
    ApplyColours(*this, kColours);

    // Owned by the dialog as its QObject parent, so it is not deleted here.
    auto* keys = new DialogKeys(*this);
    keys->CloseWith(ui_->Command1);
    // The thirteen parameter fields form a closed loop; passes and command lead to 実行.
    keys->Chain({ui_->Text1, ui_->Text2, ui_->Text3, ui_->Text4, ui_->Text5, ui_->Text6,
                 ui_->txtRAngle, ui_->Text7, ui_->Text8, ui_->Text9, ui_->TextA, ui_->TextB,
                 ui_->TextC, ui_->Text1});
    keys->Chain({ui_->txtNrepeat, ui_->cmdOK});
    keys->Chain({ui_->txtCMD, ui_->cmdOK});

    // A QLabel has no clicked signal, so its mouse events are watched instead. Each name in the
    // table must belong to a QLabel of the form, as the result is used at once.
    for (const CommandLabel& c : kCommandLabels)
        findChild<QLabel*>(QString::fromLatin1(c.name))->installEventFilter(this);

    connect(ui_->cmdOK, &QPushButton::clicked, this, &ContinuousWindow::Execute);
    connect(ui_->Command1, &QPushButton::clicked, this, &ContinuousWindow::CloseWindow);
}

// Defined here because the unique_ptr needs the complete Ui::frmSettei to delete it, and the
// header only declares that class.
ContinuousWindow::~ContinuousWindow() = default;

QLabel* ContinuousWindow::CoordinateLabel(int index) const
{
    // Index 3 finds Label4_3; an index without such a label gives nullptr.
    return findChild<QLabel*>(QStringLiteral("Label4_%1").arg(index));
}

void ContinuousWindow::setVisible(bool visible)
{
    if (visible && !loaded_) {
        // Set before the loading, and not reset: hiding and showing the same window again keeps
        // what was typed.
        loaded_ = true;
        FirstShowing();
    }
    QDialog::setVisible(visible);
}

void ContinuousWindow::FirstShowing()
{
    move(view_.mainWindow().pos());
    ShowFields(OpenContinuousDialog(view_.session()));
}

ContinuousFields ContinuousWindow::TypedFields() const
{
    auto text = [](const QLineEdit* box) { return ToUtf16(box->text()); };
    ContinuousFields typed;
    typed.commands = text(ui_->txtCMD);
    typed.passes = text(ui_->txtNrepeat);
    // The order within each group must match ShowFields, or values would change places between
    // opening and running.
    typed.translation = {text(ui_->Text1), text(ui_->Text2), text(ui_->Text3)};
    typed.rotationAxis = {text(ui_->Text4), text(ui_->Text5), text(ui_->Text6)};
    typed.rotationAngle = text(ui_->txtRAngle);
    typed.scaleFactors = {text(ui_->Text7), text(ui_->Text8), text(ui_->Text9)};
    typed.reflectionAxis = {text(ui_->TextA), text(ui_->TextB), text(ui_->TextC)};
    return typed;
}

void ContinuousWindow::ShowFields(const ContinuousFields& fields)
{
    // Holds pointers into fields, not copies, so the table must not outlive this call.
    const std::pair<QLineEdit*, const std::u16string*> boxes[] = {
        {ui_->txtCMD, &fields.commands},          {ui_->txtNrepeat, &fields.passes},
        {ui_->Text1, &fields.translation[0]},     {ui_->Text2, &fields.translation[1]},
        {ui_->Text3, &fields.translation[2]},     {ui_->Text4, &fields.rotationAxis[0]},
        {ui_->Text5, &fields.rotationAxis[1]},    {ui_->Text6, &fields.rotationAxis[2]},
        {ui_->txtRAngle, &fields.rotationAngle},  {ui_->Text7, &fields.scaleFactors[0]},
        {ui_->Text8, &fields.scaleFactors[1]},    {ui_->Text9, &fields.scaleFactors[2]},
        {ui_->TextA, &fields.reflectionAxis[0]},  {ui_->TextB, &fields.reflectionAxis[1]},
        {ui_->TextC, &fields.reflectionAxis[2]},
    };
    for (const auto& [box, text] : boxes)
        box->setText(ToQString(*text));
}

void ContinuousWindow::Execute()
{
    run_.Run([this] {
        // The boxes are read once, when the run starts. Giving txtCMD the focus also selects its
        // whole text, since the Chain call made it a select-all box.
        Drive(ContinuousRun(view_.session(), TypedFields(),
                            [this] { ui_->txtCMD->setFocus(Qt::OtherFocusReason); }));
    });
}

void ContinuousWindow::CloseWindow()
{
    reject();
}

void ContinuousWindow::AppendCommand(char16_t letter)
{
    ui_->txtCMD->setText(ToQString(WithCommandLetter(ToUtf16(ui_->txtCMD->text()), letter)));
}

bool ContinuousWindow::eventFilter(QObject* watched, QEvent* event)
{
    // A click on a command label: the button released over the label it was pressed on.
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        auto* label = qobject_cast<QLabel*>(watched);
        // Qt sends the release to the widget that took the press, even when the pointer has left
        // it. The position is relative to the label, so on a label 40 wide a release at x = 45 is
        // outside and appends nothing.
        if (label && mouse->button() == Qt::LeftButton && label->rect().contains(mouse->position().toPoint())) {
            for (const CommandLabel& c : kCommandLabels) {
                if (label->objectName() == QLatin1String(c.name))
                    AppendCommand(c.letter);
            }
        }
    }
    // The event is passed on in either case; appending a letter does not use it up.
    return QDialog::eventFilter(watched, event);
}
