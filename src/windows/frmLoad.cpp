/*
 * Lets the user pick a figure file and leaves its path in the program state's loadPath. The
 * constructor dresses the form, builds the picker on its controls, connects the signals and opens
 * the picker last. The OK button, its picture and a double click in the file list share one
 * handler, which stores the typed path; cancelling empties it.
 */
#include "windows/frmLoad.h"

#include "model/Program.h"
#include "platform/Palette.h"
#include "ui_frmLoad.h"
#include "windows/DialogKeys.h"
#include "windows/DialogLook.h"
#include "windows/FilePicker.h"
#include "windows/frmMain.h"

namespace {

// Blue is the high byte and red the low one, the reverse of Qt's QRgb, where 0xFFC0C0 would be a
// light red.
constexpr uint32_t kLightBlue = 0x00FFC0C0u;  // red 192, green 192, blue 255
constexpr uint32_t kLightGreen = 0x00C0FFC0u; // red 192, green 255, blue 192

const ControlLook kColours[] = {
    {"", rt::kSysWindowBack, rt::kSysWindowText},
    {"Label1", kLightBlue, rt::kSysWindowText},
    {"Label2", kLightBlue, rt::kSysWindowText},
    {"Label3", kLightBlue, rt::kSysWindowText},
    {"Label4", kLightBlue, rt::kSysWindowText},
    {"Label5", kLightBlue, rt::kSysWindowText},
    {"Label7", kLightBlue, rt::kSysWindowText},
    {"Label6", kLightGreen, rt::kSysWindowText},
    {"lblFileSpec", rt::kSysWindowBack, rt::kSysWindowText},
    {"lblPath", rt::kSysWindowBack, rt::kSysWindowText},
};

const FontLook kFonts[] = {kDialogFont};

} // namespace

frmLoad::frmLoad(frmMain& main, QWidget* parent)
    : QDialog(parent), main_(main), ui_(std::make_unique<Ui::frmLoad>())
{
    ui_->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(size());
    ApplyFonts(*this, kFonts);
    ApplyColours(*this, kColours);
    ui_->Image2->SetPicture(QStringLiteral(":/icons/ok.svg"));
    ui_->Image1->SetPicture(QStringLiteral(":/icons/cancel.svg"));
    new DialogKeys(*this);

    picker_ = new FilePicker(*this, FilePickerControls::Of(*ui_), FilePickerKind::Load,
                             main_.program().programFolder);
    connect(ui_->File1, &FileList::DblClick, this, &frmLoad::cmdOK_Click);
    connect(ui_->cmdOK, &QPushButton::clicked, this, &frmLoad::cmdOK_Click);
    connect(ui_->Image2, &ImageBox::clicked, this, &frmLoad::cmdOK_Click);
    connect(ui_->cmdCancel, &QPushButton::clicked, this, &frmLoad::cmdCancel_Click);
    connect(ui_->Image1, &ImageBox::clicked, this, &frmLoad::cmdCancel_Click);

    move(main_.pos());
    picker_->Open();
}

frmLoad::~frmLoad() = default;

// Without a typed name the path is left empty, yet the dialog is still accepted: the path, not
// exec()'s result, tells whether a file was chosen.
void frmLoad::cmdOK_Click()
{
    // Whether the file is there is found out when the main window reads it.
    main_.program().state.loadPath = picker_->TypedName().isEmpty() ? QString() : picker_->TypedPath();
    accept();
}

void frmLoad::cmdCancel_Click()
{
    // Drops a path left from an earlier load.
    main_.program().state.loadPath.clear();
    QDialog::reject();
}

// Calls the handler, which closes through QDialog::reject() and so does not come back here.
void frmLoad::reject()
{
    cmdCancel_Click();
}
