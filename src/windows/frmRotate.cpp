// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/frmRotate.h"

#include "model/Program.h"
#include "core/runtime/BasicNumbers.h"
#include "platform/core/QtText.h"
#include "platform/ui/Palette.h"
#include "ui_frmRotate.h"
#include "windows/DialogKeys.h"
#include "windows/DialogLook.h"
#include "windows/MainView.h"
#include "windows/OutcomeBox.h"
#include "windows/Zoom.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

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
    // The side is rounded to whole pixels first, and the painter is then scaled by side / 32
    // instead of by scale, so the drawing fills the pixmap exactly. A scale of 1.1 gives 35.2, so
    // the side is 35 and the painter factor 1.09375.
    const int side = static_cast<int>(std::lround(32 * scale));
    // The pixmap is allocated in device pixels: side 32 at ratio 2 gives 64 x 64. Setting the
    // ratio on it afterwards lets the painter keep working in logical units.
    QPixmap pixmap(QSize(side, side) * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    // A new pixmap has undefined contents, so without this fill the area round the circle would
    // not be transparent.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(side / 32.0, side / 32.0);
    const QColor ink = rt::PaletteColour(1);
    p.setPen(QPen(ink, 3, Qt::SolidLine, Qt::RoundCap));
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. This arc
    // starts at the top, runs through the left and the bottom and ends at the right, leaving the
    // upper right quarter open for the arrow head.
    p.drawArc(QRectF(5, 5, 22, 22), 90 * 16, 270 * 16);
    QPainterPath head;
    head.moveTo(16, 0.5);
    head.lineTo(23, 5.5);
    head.lineTo(16, 10.5);
    head.closeSubpath();
    // Without a pen the head and the dot are filled shapes only; the 3-wide stroke of the arc
    // would thicken both.
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawPath(head);
    p.setBrush(rt::PaletteColour(4));
    p.drawEllipse(QPointF(16, 16), 3, 3);
    return pixmap;
}

} // namespace

frmRotate::frmRotate(MainView& view, QWidget* parent)
    : KeptDialog(parent), view_(view), ui_(std::make_unique<Ui::frmRotate>()), picture_(TurnPicture())
{
    ui_->setupUi(this);
    setWindowIcon(QIcon(picture_));
    ApplyFonts(*this, kFonts);
    ApplyColours(*this, kColours);

    auto* keys = new DialogKeys(*this);
    keys->Chain({ui_->txtAngle, ui_->txtRCount, ui_->cmdOK});

    // toggled is also emitted by the button being switched off, so each of the three handlers acts
    // only when its own button goes on. Otherwise the old axis could overwrite the new one in the
    // boxes.
    connect(ui_->optXjiku, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            SetAxisBoxes("1", "0", "0");
    });
    connect(ui_->optYjiku, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            SetAxisBoxes("0", "1", "0");
    });
    connect(ui_->optZjiku, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            SetAxisBoxes("0", "0", "1");
    });
    connect(ui_->cmdOK, &QPushButton::clicked, this, &frmRotate::cmdOK_Click);
    connect(ui_->btnClose, &QPushButton::clicked, this, &frmRotate::btnClose_Click);
}

frmRotate::~frmRotate() = default;

void frmRotate::Form_Load()
{
    move(view_.mainWindow().pos());
    // Checking the button fills the boxes with 0, 0, 1 through its toggled handler. If it is
    // already checked no signal comes, and the boxes keep their text.
    ui_->optZjiku->setChecked(true);
    ui_->txtRCount->setText(QStringLiteral("1"));
    // The angle comes from the shared state, so it shows the last stored value, while the count
    // starts at 1 on each load.
    ui_->txtAngle->setText(ToQString(rt::Str(view_.program().state.rAngle)));
}

void frmRotate::SetAxisBoxes(const char* x, const char* y, const char* z)
{
    ui_->txtValueX->setText(QString::fromLatin1(x));
    ui_->txtValueY->setText(QString::fromLatin1(y));
    ui_->txtValueZ->setText(QString::fromLatin1(z));
}

void frmRotate::cmdOK_Click()
{
    run_.Run([this] {
        Triple axis;
        float count = 0;
        float angle = 0;
        int16_t steps = 0;
        // Read in the order axis, count, angle; nothing is stored when a number does not fit.
        const bool typedOk = WithOverflowGuard([&] {
            axis.x = rt::CSng(rt::ValTyped(ToUtf16(ui_->txtValueX->text())));
            axis.y = rt::CSng(rt::ValTyped(ToUtf16(ui_->txtValueY->text())));
            axis.z = rt::CSng(rt::ValTyped(ToUtf16(ui_->txtValueZ->text())));
            count = rt::CSng(rt::ValTyped(ToUtf16(ui_->txtRCount->text())));
            angle = rt::CSng(rt::ValTyped(ToUtf16(ui_->txtAngle->text())));
            // The count is kept as a Single for the state and as a 16-bit integer for the run.
            // This conversion belongs inside the guard too, so that its overflow also ends the
            // click before the state is touched.
            steps = rt::CInt(count);
        });
        if (!typedOk)
            return;
        GlobalState& state = view_.program().state;
        state.rAxis = axis;
        state.rCount = count;
        state.rAngle = angle;
        // The run receives only the view and the number of steps, so the axis and the angle must
        // already be in the state when it is called.
        RunRotationSteps(view_, steps);
    });
}

void frmRotate::btnClose_Click()
{
    hide();
}

void frmRotate::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    const double scale = ZoomOf(*this);
    if (scale == 1.0) {
        QPainter(this).drawPixmap(0, 0, picture_);
        return;
    }
    // The zoomed picture is cached under both the zoom and the device pixel ratio. Moving the
    // dialog to a screen with another ratio therefore redraws it even when the zoom is unchanged.
    if (zoomedScale_ != scale || zoomedPicture_.devicePixelRatio() != devicePixelRatioF()) {
        zoomedPicture_ = TurnPicture(scale, devicePixelRatioF());
        zoomedScale_ = scale;
    }
    QPainter(this).drawPixmap(0, 0, zoomedPicture_);
}
