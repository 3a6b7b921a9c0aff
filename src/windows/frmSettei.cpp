// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/frmSettei.h"

#include "model/Program.h"
#include "core/runtime/BasicNumbers.h"
#include "platform/core/QtText.h"
#include "platform/ui/Palette.h"
#include "ui_frmSettei.h"
#include "windows/DialogKeys.h"
#include "windows/DialogLook.h"
#include "windows/MainView.h"
#include "windows/OutcomeBox.h"

#include <QMouseEvent>

namespace {

// The colour values hold red in the lowest byte, then green, then blue. So 0x00000080 is red 128,
// a maroon, and 0x00808000 is green 128 with blue 128, a teal; reading them as RGB would swap red
// and blue.
constexpr uint32_t kWhite = 0x00FFFFFFu;
constexpr uint32_t kGreen = 0x00008000u;
constexpr uint32_t kMaroon = 0x00000080u;
constexpr uint32_t kTeal = 0x00808000u;
constexpr uint32_t kOlive = 0x00008080u;
constexpr uint32_t kDarkTeal = 0x00404000u;
constexpr uint32_t kMagenta = 0x00FF00FFu;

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
    // Must equal the label's object name in the form: the constructor finds the label by it, and
    // eventFilter compares it with the clicked label.
    const char* name;
    char letter;
};
const CommandLabel kCommandLabels[] = {
    {"lblCmdI", 'T'}, {"lblCmdR", 'R'}, {"lblCmdS", 'S'}, {"lblCMDTaisho", 'I'}};

} // namespace

frmSettei::frmSettei(MainView& view, QWidget* parent)
    : QDialog(parent), view_(view), ui_(std::make_unique<Ui::frmSettei>())
{
    ui_->setupUi(this);
    ApplyFonts(*this, kFonts);
    ApplyColours(*this, kColours);

    auto* keys = new DialogKeys(*this);
    // The thirteen parameter fields form a closed loop; passes and command lead to 実行.
    keys->Chain({ui_->Text1, ui_->Text2, ui_->Text3, ui_->Text4, ui_->Text5, ui_->Text6,
                 ui_->txtRAngle, ui_->Text7, ui_->Text8, ui_->Text9, ui_->TextA, ui_->TextB,
                 ui_->TextC, ui_->Text1});
    keys->Chain({ui_->txtNrepeat, ui_->cmdOK});
    keys->Chain({ui_->txtCMD, ui_->cmdOK});

    // QLabel has no clicked signal, so the dialog watches the events of these labels itself. The
    // result of findChild is used unchecked, which means each name in the table must exist in the
    // form.
    for (const CommandLabel& c : kCommandLabels)
        findChild<QLabel*>(QString::fromLatin1(c.name))->installEventFilter(this);

    connect(ui_->cmdOK, &QPushButton::clicked, this, &frmSettei::cmdOK_Click);
    connect(ui_->Command1, &QPushButton::clicked, this, &frmSettei::Command1_Click);
}

frmSettei::~frmSettei() = default;

// Builds the object name from the index, so 3 finds Label4_3. The colour table names indexes 0 to
// 11; for a name that is not in the form findChild gives null.
QLabel* frmSettei::Label4(int index) const
{
    return findChild<QLabel*>(QStringLiteral("Label4_%1").arg(index));
}

// Runs Form_Load once for each dialog object, just before it first becomes visible, so the
// position and the texts are set before anything is seen. Hiding and showing it again keeps what
// was typed.
void frmSettei::setVisible(bool visible)
{
    if (visible && !loaded_) {
        loaded_ = true;
        Form_Load();
    }
    QDialog::setVisible(visible);
}

void frmSettei::Form_Load()
{
    move(view_.mainWindow().pos());
    GlobalState& s = view_.program().state;
    // The command is reset in the shared state as well as in the box, so it becomes RS on loading,
    // even if the dialog is then left without OK.
    s.cmd = QStringLiteral("RS");
    ui_->txtCMD->setText(s.cmd);
    ui_->txtNrepeat->setText(ToQString(rt::Str(static_cast<int>(s.nRepeat))));
    // Pairs each box with the state value it shows. ReadSettings reads the boxes back by the same
    // assignment, so a change to one mapping has to be made in the other.
    const std::pair<QLineEdit*, float> fields[] = {
        {ui_->Text1, s.kyori.x},      {ui_->Text2, s.kyori.y},      {ui_->Text3, s.kyori.z},
        {ui_->Text4, s.rAxis.x},      {ui_->Text5, s.rAxis.y},      {ui_->Text6, s.rAxis.z},
        {ui_->txtRAngle, s.rAngle},   {ui_->Text7, s.bairitsu.x},   {ui_->Text8, s.bairitsu.y},
        {ui_->Text9, s.bairitsu.z},   {ui_->TextA, s.taishoAxis.x}, {ui_->TextB, s.taishoAxis.y},
        {ui_->TextC, s.taishoAxis.z},
    };
    for (const auto& [box, value] : fields)
        box->setText(ToQString(rt::Str(value)));
}

// Moves the typed settings into the shared state and returns true, or returns false with the state
// unchanged. The conversions work on a copy of the state, which is dropped on failure.
bool frmSettei::ReadSettings()
{
    // Everything is converted first, so a number that does not fit stores nothing.
    GlobalState read = view_.program().state;
    const bool typedOk = WithOverflowGuard([&] {
        auto single = [](const QLineEdit* box) { return rt::CSng(rt::ValTyped(ToUtf16(box->text()))); };
        read.cmd = ui_->txtCMD->text();
        read.nRepeat = rt::CInt(rt::ValTyped(ToUtf16(ui_->txtNrepeat->text())));
        read.kyori = {single(ui_->Text1), single(ui_->Text2), single(ui_->Text3)};
        read.rAxis = {single(ui_->Text4), single(ui_->Text5), single(ui_->Text6)};
        read.rAngle = single(ui_->txtRAngle);
        read.bairitsu = {single(ui_->Text7), single(ui_->Text8), single(ui_->Text9)};
        read.taishoAxis = {single(ui_->TextA), single(ui_->TextB), single(ui_->TextC)};
    });
    if (!typedOk)
        return false;
    GlobalState& s = view_.program().state;
    // Only the seven settings edited here are copied back, one by one; the other members of the
    // state are not written.
    s.cmd = read.cmd;
    s.nRepeat = read.nRepeat;
    s.kyori = read.kyori;
    s.rAxis = read.rAxis;
    s.rAngle = read.rAngle;
    s.bairitsu = read.bairitsu;
    s.taishoAxis = read.taishoAxis;
    // Reached only after a successful read, so the focus goes to the command box before the run
    // starts.
    ui_->txtCMD->setFocus(Qt::OtherFocusReason);
    return true;
}

void frmSettei::cmdOK_Click()
{
    run_.Run([this] {
        // The run gets nothing but the view, so the settings must be stored before it starts; a
        // failed read skips it.
        if (ReadSettings())
            RunContinuous(view_);
    });
}

// Closes with the rejected result and stores nothing, so edits made since the last OK do not reach
// the state.
void frmSettei::Command1_Click()
{
    reject();
}

// Adds the letter at the end of the text, wherever the cursor stands: RS becomes RST after a click
// on lblCmdI. The state's command changes only when ReadSettings runs.
void frmSettei::AppendCommand(QChar letter)
{
    ui_->txtCMD->setText(ui_->txtCMD->text() + letter);
}

bool frmSettei::eventFilter(QObject* watched, QEvent* event)
{
    // A click on a command label: the button released over the label it was pressed on.
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        auto* label = qobject_cast<QLabel*>(watched);
        // Qt sends the release to the label where the press began, even if the pointer has left
        // it. The test against the label's own rectangle lets the user cancel a click by dragging
        // away.
        if (label && mouse->button() == Qt::LeftButton && label->rect().contains(mouse->position().toPoint())) {
            for (const CommandLabel& c : kCommandLabels) {
                if (label->objectName() == QLatin1String(c.name))
                    AppendCommand(QLatin1Char(c.letter));
            }
        }
    }
    // Clicks are passed on like other events, so the filter adds the letter without consuming the
    // event itself.
    return QDialog::eventFilter(watched, event);
}
