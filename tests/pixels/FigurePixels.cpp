// SPDX-License-Identifier: GPL-3.0-or-later
// Plays a script (tests/pixels/script.json, view-script.json) through the desktop's real windows (offscreen) and writes the
// drawing area's pixels without texts as RGBA: the browser's test plays the same script and
// compares its pixels with these.
// Usage: figure_pixels SCRIPT OUT
#include "core/drawing/Canvas.h"
#include "core/drawing/PixelImage.h"
#include "platform/core/FileInfo.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Yield.h"
#include "windows/MainWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>

#include <cstdio>
#include <functional>

namespace {

// Presses a button or an option button as a click does.
bool Press(QWidget* control)
{
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->click();
        return true;
    }
    return false;
}

template <class T>
T* ControlOf(QWidget& window, const QString& name)
{
    return window.findChild<T*>(name);
}

// The steps inside an open dialog.
bool Act(QWidget& dialog, const QJsonArray& steps)
{
    for (const QJsonValue& value : steps) {
        const QJsonObject step = value.toObject();
        if (step.contains(QStringLiteral("click"))) {
            if (!Press(ControlOf<QWidget>(dialog, step[QStringLiteral("click")].toString())))
                return false;
        } else if (step.contains(QStringLiteral("set"))) {
            auto* box = ControlOf<QLineEdit>(dialog, step[QStringLiteral("set")].toString());
            if (!box)
                return false;
            box->setText(step[QStringLiteral("text")].toString());
        }
    }
    return true;
}

// Opens a dialog with its opener, acts in it once it is shown modally, and closes it.
bool InDialog(QWidget& main, const QJsonObject& step)
{
    bool acted = false;
    QTimer::singleShot(0, &main, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog)
            return;
        acted = Act(*dialog, step[QStringLiteral("do")].toArray());
        Press(ControlOf<QWidget>(*dialog, step[QStringLiteral("close")].toString()));
    });
    return Press(ControlOf<QWidget>(main, step[QStringLiteral("opener")].toString())) && acted;
}

// Opens a dialog that is not modal with a command of the drawing area's menu, acts in it and
// closes it.
bool InPanel(QWidget& main, const QJsonObject& step)
{
    auto* command = main.findChild<QAction*>(step[QStringLiteral("command")].toString());
    if (!command)
        return false;
    command->trigger();
    QWidget* panel = ControlOf<QDialog>(main, step[QStringLiteral("panel")].toString());
    return panel && Act(*panel, step[QStringLiteral("do")].toArray()) &&
           Press(ControlOf<QWidget>(*panel, step[QStringLiteral("close")].toString()));
}

bool Play(MainWindow& main, const QJsonArray& steps)
{
    for (const QJsonValue& value : steps) {
        const QJsonObject step = value.toObject();
        bool done = false;
        if (step.contains(QStringLiteral("click"))) {
            const QString name = step[QStringLiteral("click")].toString();
            QWidget* control = ControlOf<QWidget>(main, name);
            done = Press(control);
            if (!done && control) {
                // A picture: its click signal.
                done = QMetaObject::invokeMethod(control, "clicked");
            }
        } else if (step.contains(QStringLiteral("list"))) {
            auto* list = ControlOf<QListWidget>(main, step[QStringLiteral("list")].toString());
            if (list) {
                list->setCurrentRow(step[QStringLiteral("index")].toInt());
                done = true;
            }
        } else if (step.contains(QStringLiteral("dialog"))) {
            done = InDialog(main, step);
        } else if (step.contains(QStringLiteral("panel"))) {
            done = InPanel(main, step);
        }
        if (!done) {
            std::fprintf(stderr, "figure_pixels: cannot play %s\n", QJsonDocument(step).toJson(QJsonDocument::Compact).constData());
            return false;
        }
        QCoreApplication::processEvents();
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: figure_pixels SCRIPT OUT\n");
        return 2;
    }
    QFile scriptFile(QString::fromLocal8Bit(argv[1]));
    if (!scriptFile.open(QIODevice::ReadOnly))
        return 1;
    const QJsonObject script = QJsonDocument::fromJson(scriptFile.readAll()).object();
    // Every box answered with its first button, as the browser's test answers.
    rt::SetMsgBoxResponder([](const rt::MsgBoxRequest& request) {
        const int buttons = request.style & 0x7;
        return buttons == rt::MbYesNo || buttons == rt::MbYesNoCancel ? int(rt::IdYes)
               : buttons == rt::MbRetryCancel                          ? int(rt::IdRetry)
                                                                       : int(rt::IdOk);
    });
    MainWindow main(rt::ProgramFolder());
    main.SetEndAction([] {});
    main.Start();
    if (!Play(main, script[QStringLiteral("steps")].toArray()))
        return 1;
    const rt::PixelImage image = main.drawingArea().ImageWithoutTexts();
    QByteArray rgba;
    rgba.reserve(image.width() * image.height() * 4);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const rt::Rgb p = image.At(x, y);
            rgba.append(char(p >> 16)).append(char(p >> 8)).append(char(p)).append(char(0xFF));
        }
    }
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly) || out.write(rgba) != rgba.size())
        return 1;
    std::printf("%d %d\n", image.width(), image.height());
    return 0;
}
