// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/MsgBox.h"

#include "platform/ui/UiScale.h"

#include "core/model/Messages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>

#include <cmath>

namespace rt {
namespace {

MsgBoxResponder& Responder()
{
    static MsgBoxResponder responder;
    return responder;
}

QMessageBox::ButtonRole RoleOf(ButtonRole role)
{
    switch (role) {
    case ButtonRole::Accept: return QMessageBox::AcceptRole;
    case ButtonRole::Reject: return QMessageBox::RejectRole;
    case ButtonRole::Yes: return QMessageBox::YesRole;
    case ButtonRole::No: return QMessageBox::NoRole;
    }
    return QMessageBox::AcceptRole;
}

QMessageBox::Icon IconOf(int iconBits)
{
    switch (iconBits) {
    case MbCritical: return QMessageBox::Critical;
    case MbQuestion: return QMessageBox::Question;
    case MbExclamation: return QMessageBox::Warning;
    case MbInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

QStyle::StandardPixmap PixmapOf(QMessageBox::Icon icon)
{
    switch (icon) {
    case QMessageBox::Critical: return QStyle::SP_MessageBoxCritical;
    case QMessageBox::Question: return QStyle::SP_MessageBoxQuestion;
    case QMessageBox::Warning: return QStyle::SP_MessageBoxWarning;
    default: return QStyle::SP_MessageBoxInformation;
    }
}

// The box lays out its text in its font, which the windows' zoom scales; its icon comes at the
// style's size and is drawn again here at the zoomed size, sharp at the device pixel ratio.
void ScaleIcon(QMessageBox& box, QMessageBox::Icon icon)
{
    const double scale = UiScale();
    if (scale == 1.0 || icon == QMessageBox::NoIcon)
        return;
    QStyle* style = box.style();
    const int side = style->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
    const int zoomed = static_cast<int>(std::lround(side * scale));
    const QIcon standard = style->standardIcon(PixmapOf(icon), nullptr, &box);
    if (standard.isNull())
        return;
    const qreal ratio = box.devicePixelRatioF();
    const QSize wanted(zoomed, zoomed);
    QPixmap pixmap = standard.pixmap(wanted, ratio);
    // An icon made of bitmaps gives at most its largest one.
    if (pixmap.deviceIndependentSize().toSize() != wanted) {
        pixmap = pixmap.scaled(wanted * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        pixmap.setDevicePixelRatio(ratio);
    }
    box.setIconPixmap(pixmap);
}

} // namespace

QString ProgramTitle()
{
    return QString::fromUtf16(msg::kProgramTitle.data(), static_cast<qsizetype>(msg::kProgramTitle.size()));
}

void SetMsgBoxResponder(MsgBoxResponder responder)
{
    Responder() = std::move(responder);
}

int MsgBox(const QString& text, int style, const QString& title)
{
    MsgBoxRequest request{text, style, title.isEmpty() ? ProgramTitle() : title};
    if (Responder())
        return Responder()(request);

    QMessageBox box(IconOf(IconOfStyle(style)), request.title, text, QMessageBox::NoButton,
                    QApplication::activeWindow());
    ScaleIcon(box, IconOf(IconOfStyle(style)));
    // The captions a Japanese desktop shows, in the order they stand.
    const std::vector<BoxButton> specs = ButtonsOf(style);
    QList<QPair<QAbstractButton*, int>> buttons;
    for (const BoxButton& spec : specs)
        buttons.append({box.addButton(QString::fromUtf16(spec.caption.data(), static_cast<qsizetype>(spec.caption.size())),
                                      RoleOf(spec.role)),
                        spec.result});
    box.setDefaultButton(static_cast<QPushButton*>(buttons.first().first));
    // Esc answers Cancel where there is one, else the only button.
    for (const auto& [button, result] : buttons)
        if (result == IdCancel || buttons.size() == 1)
            box.setEscapeButton(button);
    box.exec();
    for (const auto& [button, result] : buttons)
        if (box.clickedButton() == button)
            return result;
    return specs.size() == 1 ? specs.front().result : IdCancel;
}

} // namespace rt
