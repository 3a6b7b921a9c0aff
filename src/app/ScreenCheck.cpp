// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ScreenCheck.h"

#include <QByteArray>
#include <cstdio>
#include <cstring>
#include <unistd.h>
#include <vector>

namespace {

QtMessageHandler previous = nullptr;

struct Held {
    QtMsgType type;
    QByteArray category;
    QString text;
};
std::vector<Held>& HeldBack()
{
    static std::vector<Held> held;
    return held;
}

void Handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        const QByteArray words = NoScreenText().toLocal8Bit();
        (void)!::write(STDERR_FILENO, words.constData(), static_cast<size_t>(words.size()));
        ::_exit(kExitNoScreen);
    }
    HeldBack().push_back({type, QByteArray(context.category ? context.category : ""), text});
}

} // namespace

QString NoScreenText()
{
    QString display = qEnvironmentVariable("DISPLAY");
    return QStringLiteral("フィグラン: 画面に接続できないので、ウィンドウを開けません") +
           (display.isEmpty() ? QString() : QStringLiteral("（DISPLAY=%1）").arg(display)) +
           QStringLiteral("。\nfiguran: cannot connect to a screen") +
           (display.isEmpty() ? QString() : QStringLiteral(" (DISPLAY=%1)").arg(display)) +
           QStringLiteral(", so no window can be opened.\n");
}

ScreenCheck::ScreenCheck()
{
    previous = qInstallMessageHandler(Handle);
}

ScreenCheck::~ScreenCheck()
{
    qInstallMessageHandler(previous);
    for (const Held& held : HeldBack()) {
        const QMessageLogContext context(nullptr, 0, nullptr, held.category.constData());
        if (previous)
            previous(held.type, context, held.text);
    }
    HeldBack().clear();
}
