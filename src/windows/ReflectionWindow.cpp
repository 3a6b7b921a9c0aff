// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/ReflectionWindow.h"

#include "core/actions/TransformationRuns.h"
#include "core/model/Transformations.h"
#include "platform/core/QtText.h"
#include "platform/ui/Palette.h"
#include "ui_frmTaisho.h"
#include "windows/DialogKeys.h"
#include "windows/DialogLook.h"
#include "windows/MainView.h"
#include "windows/RunDriver.h"
#include "windows/Zoom.h"

namespace {

// Turns the choices in the dialog into one reflection run. The radio buttons set kind_ through
// SetKind, which also shows or hides the three axis boxes; Execute then passes kind_ and the box
// texts to ReflectionRun and drives it to its end under the latch run_. Closing only hides the
// dialog, so the kind and the typed axis are still there at the next opening.
constexpr int kFreeAxis = static_cast<int>(ReflectionKind::FreeAxis);

const ControlLook kColours[] = {
    {"", rt::kSysWindowBack, rt::kSysWindowText},
    {"optXjiku", rt::kSysWindowBack, rt::kSysWindowText},
    {"optYjiku", rt::kSysWindowBack, rt::kSysWindowText},
    {"optZjiku", rt::kSysWindowBack, rt::kSysWindowText},
    {"optGenten", rt::kSysWindowBack, rt::kSysWindowText},
    {"optFree", rt::kSysWindowBack, rt::kSysWindowText},
    {"cmdOk", rt::kSysWindowBack, rt::kSysWindowText},
    // The axis letters keep the toolkit's label colours.
    {"Label1", kSysButtonFace, kSysButtonText},
    {"Label2", kSysButtonFace, kSysButtonText},
    {"Label3", kSysButtonFace, kSysButtonText},
};

const FontLook kFonts[] = {
    kDialogFont,
    {"Label1", "ＭＳ Ｐゴシック", 20.25},
    {"Label2", "ＭＳ Ｐゴシック", 20.25},
    {"Label3", "ＭＳ Ｐゴシック", 20.25},
};

} // namespace

ReflectionWindow::ReflectionWindow(MainView& view, QWidget* parent)
    : KeptDialog(parent), view_(view), ui_(std::make_unique<Ui::frmTaisho>())
{
    ui_->setupUi(this);
    MarkAsForm(*this);
    ApplyFonts(*this, kFonts);
    ApplyColours(*this, kColours);

    auto* keys = new DialogKeys(*this);
    keys->CloseWith(ui_->btnClose);
    keys->Chain({ui_->Text1, ui_->Text2, ui_->Text3, ui_->cmdOk});

    const std::pair<QRadioButton*, int> options[] = {{ui_->optXjiku, 0},
                                                     {ui_->optYjiku, 1},
                                                     {ui_->optZjiku, 2},
                                                     {ui_->optGenten, 3},
                                                     {ui_->optFree, kFreeAxis}};
    // These connections come after setupUi, so the button checked in the design sends no signal
    // here; kind_ has to start with that button's code.
    for (auto [option, code] : options) {
        connect(option, &QRadioButton::toggled, this, [this, code = code](bool on) {
            // A change of choice signals twice, once for the button going off and once for the one
            // coming on; only the second may set the kind.
            if (on)
                SetKind(code);
        });
    }
    connect(ui_->cmdOk, &QPushButton::clicked, this, &ReflectionWindow::Execute);
    connect(ui_->btnClose, &QPushButton::clicked, this, &ReflectionWindow::CloseWindow);
}

ReflectionWindow::~ReflectionWindow() = default;

void ReflectionWindow::FirstShowing()
{
    move(view_.mainWindow().pos());
}

void ReflectionWindow::SetKind(int kind)
{
    kind_ = kind;
    const bool free = kind == kFreeAxis;
    for (QLineEdit* box : {ui_->Text1, ui_->Text2, ui_->Text3})
        box->setVisible(free);
    // The focus moves after the boxes are shown, so that the caret lands in a visible box.
    if (free)
        ui_->Text1->setFocus(Qt::OtherFocusReason);
}

void ReflectionWindow::Execute()
{
    run_.Run([this] {
        // The texts are read once, before the run starts, so typing while the run yields does not
        // alter it. They are passed for every kind, hidden boxes included.
        const std::array<std::u16string, 3> axis{ToUtf16(ui_->Text1->text()), ToUtf16(ui_->Text2->text()),
                                                 ToUtf16(ui_->Text3->text())};
        Drive(ReflectionRun(view_.session(), kind_, axis));
    });
}

void ReflectionWindow::CloseWindow()
{
    hide();
}
