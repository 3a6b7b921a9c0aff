// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/RotationWindow.h"

#include "core/actions/TransformationRuns.h"
#include "platform/core/QtText.h"
#include "platform/ui/Palette.h"
#include "ui_frmRotate.h"
#include "windows/DialogKeys.h"
#include "windows/DialogLook.h"
#include "windows/MainView.h"
#include "windows/RunDriver.h"
#include "windows/Zoom.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

// Collects axis, angle and count for a rotation run and paints the dialog's own picture. A radio
// button writes its axis into the boxes txtValueX to txtValueZ, and Execute reads the axis back
// from those boxes, not from the buttons. The run is driven to its end under the latch run_. The
// picture is kept once at normal size and once for the latest zoom.
const ControlLook kColours[] = {
    {"", rt::kSysWindowBack, rt::kSysWindowText},
    {"optXjiku", rt::kSysWindowBack, rt::kSysWindowText},
    {"optYjiku", rt::kSysWindowBack, rt::kSysWindowText},
    {"optZjiku", rt::kSysWindowBack, rt::kSysWindowText},
    {"Label5", rt::kSysWindowBack, rt::kSysWindowText},
    {"Label6", rt::kSysWindowBack, rt::kSysWindowText},
    {"cmdOK", rt::kSysWindowBack, rt::kSysWindowText},
};

const FontLook kFonts[] = {kDialogFont};

// A 32 x 32 picture of a turn: a three-quarter circle with an arrow head round an axis dot;
// zoomed, drawn anew at scale times the size, sharp at the device pixel ratio.
QPixmap TurnPicture(double scale = 1.0, qreal devicePixelRatio = 1.0)
{
    // The side is rounded to whole logical pixels and the painter scaled by the rounded side, so
    // the drawing fills the pixmap exactly: scale 1.25 gives 40, and at a device pixel ratio of 2
    // the pixmap has 80 pixels a side.
    const int side = static_cast<int>(std::lround(32 * scale));
    QPixmap pixmap(QSize(side, side) * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(side / 32.0, side / 32.0);
    const QColor ink = rt::PaletteColour(1);
    p.setPen(QPen(ink, 3, Qt::SolidLine, Qt::RoundCap));
    // Angles count in sixteenths of a degree, anticlockwise from three o'clock: the arc starts at
    // the top, (16, 5), and runs 270 degrees round to the right-hand side. The arrow head sits on
    // its start and points into the open quarter.
    p.drawArc(QRectF(5, 5, 22, 22), 90 * 16, 270 * 16);
    QPainterPath head;
    head.moveTo(16, 0.5);
    head.lineTo(23, 5.5);
    head.lineTo(16, 10.5);
    head.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawPath(head);
    p.setBrush(rt::PaletteColour(4));
    p.drawEllipse(QPointF(16, 16), 3, 3);
    return pixmap;
}

} // namespace

RotationWindow::RotationWindow(MainView& view, QWidget* parent)
    : KeptDialog(parent), view_(view), ui_(std::make_unique<Ui::frmRotate>()), picture_(TurnPicture())
{
    ui_->setupUi(this);
    MarkAsForm(*this);
    setWindowIcon(QIcon(picture_));
    ApplyFonts(*this, kFonts);
    ApplyColours(*this, kColours);

    auto* keys = new DialogKeys(*this);
    keys->CloseWith(ui_->btnClose);
    keys->Chain({ui_->txtAngle, ui_->txtRCount, ui_->cmdOK});

    const std::pair<QRadioButton*, int> options[] = {
        {ui_->optXjiku, 0}, {ui_->optYjiku, 1}, {ui_->optZjiku, 2}};
    for (auto [option, axis] : options) {
        connect(option, &QRadioButton::toggled, this, [this, axis = axis](bool on) {
            if (on)
                SetAxisBoxes(axis);
        });
    }
    connect(ui_->cmdOK, &QPushButton::clicked, this, &RotationWindow::Execute);
    connect(ui_->btnClose, &QPushButton::clicked, this, &RotationWindow::CloseWindow);
}

RotationWindow::~RotationWindow() = default;

void RotationWindow::FirstShowing()
{
    move(view_.mainWindow().pos());
    // When this changes the selection, the toggled handler fills the axis boxes for axis 2; the
    // handlers must be connected by then.
    ui_->optZjiku->setChecked(true);
    ui_->txtRCount->setText(QStringLiteral("1"));
    ui_->txtAngle->setText(ToQString(RotationAngleText(view_.session())));
}

void RotationWindow::SetAxisBoxes(int axis)
{
    const std::array<std::u16string, 3> texts = RotationAxisTexts(axis);
    ui_->txtValueX->setText(ToQString(texts[0]));
    ui_->txtValueY->setText(ToQString(texts[1]));
    ui_->txtValueZ->setText(ToQString(texts[2]));
}

void RotationWindow::Execute()
{
    run_.Run([this] {
        // The texts are taken before the run starts, so a change made in the dialog while it
        // yields does not reach the turns still to come.
        const std::array<std::u16string, 3> axis{ToUtf16(ui_->txtValueX->text()), ToUtf16(ui_->txtValueY->text()),
                                                 ToUtf16(ui_->txtValueZ->text())};
        Drive(RotationRun(view_.session(), axis, ToUtf16(ui_->txtAngle->text()), ToUtf16(ui_->txtRCount->text())));
    });
}

void RotationWindow::CloseWindow()
{
    hide();
}

void RotationWindow::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    const double scale = ZoomOf(*this);
    if (scale == 1.0) {
        QPainter(this).drawPixmap(0, 0, picture_);
        return;
    }
    // zoomedScale_ starts at 1.0, a scale that never gets this far, so the first zoomed painting
    // always draws the picture. Afterwards it is drawn anew only when the zoom or the screen's
    // pixel ratio changes.
    if (zoomedScale_ != scale || zoomedPicture_.devicePixelRatio() != devicePixelRatioF()) {
        zoomedPicture_ = TurnPicture(scale, devicePixelRatioF());
        zoomedScale_ = scale;
    }
    QPainter(this).drawPixmap(0, 0, zoomedPicture_);
}
