// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/CentredWindow.h"

#include "core/actions/CentredDialog.h"
#include "platform/core/QtText.h"
#include "platform/ui/Palette.h"
#include "ui_frmKijun.h"
#include "windows/DialogKeys.h"
#include "windows/DialogLook.h"
#include "windows/MainView.h"
#include "windows/RunDriver.h"
#include "windows/Zoom.h"

#include <QHideEvent>
#include <QShowEvent>

namespace {

const ControlLook kColours[] = {
    {"", rt::kSysWindowBack, rt::kSysWindowText},
    {"chkShow", rt::kSysWindowBack, rt::kSysWindowText},
    {"chkKeep", rt::kSysWindowBack, rt::kSysWindowText},
    {"cmdOK", rt::kSysWindowBack, rt::kSysWindowText},
};

const FontLook kFonts[] = {kDialogFont};

void SetTexts(const std::array<QLineEdit*, 3>& boxes, const std::array<std::u16string, 3>& texts)
{
    for (size_t i = 0; i < 3; ++i)
        boxes[i]->setText(ToQString(texts[i]));
}

std::array<std::u16string, 3> TextsOf(const std::array<QLineEdit*, 3>& boxes)
{
    return {ToUtf16(boxes[0]->text()), ToUtf16(boxes[1]->text()), ToUtf16(boxes[2]->text())};
}

} // namespace

CentredWindow::CentredWindow(MainView& view, QWidget* parent)
    : KeptDialog(parent), view_(view), ui_(std::make_unique<Ui::frmKijun>())
{
    ui_->setupUi(this);
    MarkAsForm(*this);
    ApplyFonts(*this, kFonts);
    ApplyColours(*this, kColours);

    auto* keys = new DialogKeys(*this);
    keys->Chain({ui_->txtPx, ui_->txtPy, ui_->txtPz, ui_->txtQx, ui_->txtQy, ui_->txtQz, ui_->txtAngle,
                 ui_->txtFactor, ui_->txtCount, ui_->cmdOK});
    keys->CloseWith(ui_->btnClose);

    for (const std::u16string_view name : CentredKindNames())
        ui_->cboKind->addItem(ToQString(std::u16string(name)));
    connect(ui_->cboKind, &QComboBox::currentIndexChanged, this, [this](int kind) {
        if (!filling_)
            KindChosen(kind);
    });
    connect(ui_->cboWay, &QComboBox::currentIndexChanged, this, [this] {
        if (filling_)
            return;
        ShowLook();
        FollowFields();
    });
    for (QLineEdit* box : {ui_->txtPx, ui_->txtPy, ui_->txtPz, ui_->txtQx, ui_->txtQy, ui_->txtQz, ui_->txtAngle,
                           ui_->txtFactor, ui_->txtCount})
        connect(box, &QLineEdit::textChanged, this, [this] {
            if (!filling_)
                FollowFields();
        });
    connect(ui_->cboVertex, &QComboBox::activated, this, [this](int choice) {
        if (filling_ || choice < 1)
            return;
        const CentredFields fields = CentredFieldsAtVertex(view_.session(), Fields(), choice);
        filling_ = true;
        SetTexts({ui_->txtPx, ui_->txtPy, ui_->txtPz}, fields.first);
        ui_->cboVertex->setCurrentIndex(0);
        filling_ = false;
        FollowFields();
    });
    connect(ui_->chkShow, &QCheckBox::toggled, this, &CentredWindow::FollowFields);
    connect(ui_->cmdOK, &QPushButton::clicked, this, &CentredWindow::Execute);
    connect(ui_->btnClose, &QPushButton::clicked, this, &CentredWindow::CloseWindow);
}

CentredWindow::~CentredWindow() = default;

void CentredWindow::FirstShowing()
{
    move(view_.mainWindow().pos());
    KindChosen(0);
}

CentredFields CentredWindow::Fields() const
{
    CentredFields f;
    f.kind = ui_->cboKind->currentIndex();
    f.way = std::max(0, ui_->cboWay->currentIndex());
    f.first = TextsOf({ui_->txtPx, ui_->txtPy, ui_->txtPz});
    f.second = TextsOf({ui_->txtQx, ui_->txtQy, ui_->txtQz});
    f.angle = ToUtf16(ui_->txtAngle->text());
    f.factor = ToUtf16(ui_->txtFactor->text());
    f.count = ToUtf16(ui_->txtCount->text());
    f.keepGuide = ui_->chkKeep->isChecked();
    return f;
}

void CentredWindow::KindChosen(int kind)
{
    const CentredFields fields = CentredFieldsOf(view_.session(), kind, Fields());
    filling_ = true;
    if (ui_->cboKind->currentIndex() != kind)
        ui_->cboKind->setCurrentIndex(kind);
    const CentredLook look = CentredLookOf(fields.kind, fields.way);
    ui_->cboWay->clear();
    for (const std::u16string& way : look.ways)
        ui_->cboWay->addItem(ToQString(way));
    if (!look.ways.empty())
        ui_->cboWay->setCurrentIndex(fields.way);
    SetTexts({ui_->txtPx, ui_->txtPy, ui_->txtPz}, fields.first);
    SetTexts({ui_->txtQx, ui_->txtQy, ui_->txtQz}, fields.second);
    ui_->txtAngle->setText(ToQString(fields.angle));
    ui_->txtFactor->setText(ToQString(fields.factor));
    filling_ = false;
    ShowLook();
    FollowFields();
}

void CentredWindow::ShowLook()
{
    const CentredFields fields = Fields();
    const CentredLook look = CentredLookOf(fields.kind, fields.way);
    ui_->cboWay->setVisible(!look.ways.empty());
    const bool first = !look.firstLabel.empty();
    const bool second = !look.secondLabel.empty();
    ui_->lblFirst->setText(ToQString(look.firstLabel));
    ui_->lblSecond->setText(ToQString(look.secondLabel));
    ui_->lblFirst->setVisible(first);
    ui_->txtPx->setVisible(first);
    ui_->txtPy->setVisible(first);
    ui_->txtPz->setVisible(first && look.firstZ);
    ui_->cboVertex->setVisible(first);
    ui_->lblSecond->setVisible(second);
    ui_->txtQx->setVisible(second);
    ui_->txtQy->setVisible(second);
    ui_->txtQz->setVisible(second && look.secondZ);
    const bool columns = first || second;
    ui_->lblX->setVisible(columns);
    ui_->lblY->setVisible(columns);
    ui_->lblZ->setVisible((first && look.firstZ) || (second && look.secondZ));
    ui_->lblAngle->setVisible(look.angle);
    ui_->txtAngle->setVisible(look.angle);
    ui_->lblFactor->setVisible(look.factor);
    ui_->txtFactor->setVisible(look.factor);
    ui_->lblCount->setVisible(look.count);
    ui_->txtCount->setVisible(look.count);
    ui_->lblLetter->setText(ToQString(look.letter));
}

void CentredWindow::FollowFields()
{
    if (isVisible())
        ShowCentredGuide(view_.session(), Fields(), ui_->chkShow->isChecked());
}

void CentredWindow::Execute()
{
    run_.Run([this] { Drive(CentredRun(view_.session(), Fields())); });
}

void CentredWindow::CloseWindow()
{
    hide();
}

void CentredWindow::showEvent(QShowEvent* event)
{
    KeptDialog::showEvent(event);
    // The figure's vertices as they are now (a load may have changed them).
    filling_ = true;
    ui_->cboVertex->clear();
    for (const std::u16string& choice : CentredVertexChoices(view_.session()))
        ui_->cboVertex->addItem(ToQString(choice));
    ui_->cboVertex->setCurrentIndex(0);
    filling_ = false;
    FollowFields();
}

void CentredWindow::hideEvent(QHideEvent* event)
{
    HideCentredGuide(view_.session());
    KeptDialog::hideEvent(event);
}
