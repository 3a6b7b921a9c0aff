// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ScreenCheck.h"

#include <QByteArray>
#include <cstdio>
#include <cstring>
#include <unistd.h>
#include <vector>

namespace {

QtMessageHandler previous = nullptr;
// Made before the toolkit starts, for its fatal end has no time to make them.
QByteArray& NoScreenWords()
{
    static QByteArray words;
    return words;
}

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
        const QByteArray& words = NoScreenWords();
        (void)!::write(STDERR_FILENO, words.constData(), static_cast<size_t>(words.size()));
        ::_exit(kExitNoScreen);
    }
    HeldBack().push_back({type, QByteArray(context.category ? context.category : ""), text});
}

} // namespace

TriedDisplay DisplayTried(const QStringList& toolkitArguments, const QString& displayVariable)
{
    // Options and their values in pairs: a value that looks like an option is still a value.
    QString named;
    for (qsizetype i = 1; i + 1 < toolkitArguments.size(); i += 2) {
        if (toolkitArguments[i] == QStringLiteral("-display") || toolkitArguments[i] == QStringLiteral("--display"))
            named = toolkitArguments[i + 1];
    }
    if (!named.isEmpty())
        return {named, true};
    return {displayVariable, false};
}

QString NoScreenText(const TriedDisplay& display)
{
    const QString shown = display.name.isEmpty() ? QString()
                          : display.fromArgument ? QStringLiteral("-display ") + display.name
                                                 : QStringLiteral("DISPLAY=") + display.name;
    return QStringLiteral("フィグラン: 画面に接続できないので、ウィンドウを開けません") +
           (shown.isEmpty() ? QString() : QStringLiteral("（%1）").arg(shown)) +
           QStringLiteral("。\nfiguran: cannot connect to a screen") +
           (shown.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(shown)) +
           QStringLiteral(", so no window can be opened.\n");
}

ScreenCheck::ScreenCheck(const QStringList& toolkitArguments)
{
    NoScreenWords() = NoScreenText(DisplayTried(toolkitArguments, qEnvironmentVariable("DISPLAY"))).toLocal8Bit();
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
