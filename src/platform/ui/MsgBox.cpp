// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/MsgBox.h"

#include "platform/ui/UiScale.h"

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

struct ButtonSpec {
    int result;
    const char* caption; // UTF-8
    QMessageBox::ButtonRole role;
};

// The buttons of each style, with the captions a Japanese desktop shows.
QList<ButtonSpec> ButtonsOf(int buttons)
{
    const ButtonSpec ok{IdOk, "OK", QMessageBox::AcceptRole};
    const ButtonSpec cancel{IdCancel, "キャンセル", QMessageBox::RejectRole};
    const ButtonSpec abort{IdAbort, "中止(&A)", QMessageBox::RejectRole};
    const ButtonSpec retry{IdRetry, "再試行(&R)", QMessageBox::AcceptRole};
    const ButtonSpec ignore{IdIgnore, "無視(&I)", QMessageBox::AcceptRole};
    const ButtonSpec yes{IdYes, "はい(&Y)", QMessageBox::YesRole};
    const ButtonSpec no{IdNo, "いいえ(&N)", QMessageBox::NoRole};
    switch (buttons) {
    case MbOkCancel: return {ok, cancel};
    case MbAbortRetryIgnore: return {abort, retry, ignore};
    case MbYesNoCancel: return {yes, no, cancel};
    case MbYesNo: return {yes, no};
    case MbRetryCancel: return {retry, cancel};
    default: return {ok};
    }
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
    return QStringLiteral("フィグラン");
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

    QMessageBox box(IconOf(style & 0x70), request.title, text, QMessageBox::NoButton,
                    QApplication::activeWindow());
    ScaleIcon(box, IconOf(style & 0x70));
    const QList<ButtonSpec> specs = ButtonsOf(style & 0x7);
    QList<QPair<QAbstractButton*, int>> buttons;
    for (const ButtonSpec& spec : specs)
        buttons.append({box.addButton(QString::fromUtf8(spec.caption), spec.role), spec.result});
    box.setDefaultButton(static_cast<QPushButton*>(buttons.first().first));
    // Esc answers Cancel where there is one, else the only button.
    for (const auto& [button, result] : buttons)
        if (result == IdCancel || buttons.size() == 1)
            box.setEscapeButton(button);
    box.exec();
    for (const auto& [button, result] : buttons)
        if (box.clickedButton() == button)
            return result;
    return specs.size() == 1 ? specs.first().result : IdCancel;
}

} // namespace rt
