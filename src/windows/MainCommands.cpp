// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/MainCommands.h"

#include "windows/MainWindow.h"

#include <QAction>
#include <QKeySequence>
#include <QList>
#include <QMenu>
#include <QString>

const std::vector<MainCommand>& MainCommands()
{
    static const std::vector<MainCommand> kCommands = {
        {"actUndo", u"元に戻す", "Ctrl+Z", &MainWindow::Undo},
        {"actRedo", u"やり直し", "Ctrl+Y;Ctrl+Shift+Z", &MainWindow::Redo},
        {"actKiroku", u"記録…", "Ctrl+L", &MainWindow::ShowRecord, true},
        {"actRedraw", u"軌跡を再描画", "Ctrl+R", &MainWindow::RedrawTrace},
        // Dialogs the classic program did not have.
        {"actView", u"見え方…", "Ctrl+M", &MainWindow::OpenView, true},
        {"actKijun", u"中心・軸・面を決めて移動…", "", &MainWindow::OpenCentred},
        {"actUgoki", u"動き…", "", &MainWindow::OpenMotion},
        {"actExportPicture", u"画像として保存…", "Ctrl+E", &MainWindow::ExportPicture, true},
        {"actPrintPicture", u"印刷…", "Ctrl+P", &MainWindow::PrintPicture},
        // A text box that has the focus takes Ctrl+C for its own text first.
        {"actCopyPicture", u"図をコピー", "Ctrl+C", &MainWindow::CopyPicture},
        // The classroom zoom. "+" is a shifted key on most keyboards (over "=", or over ";" on a
        // Japanese one): the toolkit matches Shift with it to Ctrl++ itself, and a shortcut of
        // its own for Ctrl+Shift++ would make the press ambiguous. The keypad's keys match too.
        {"actZoomIn", u"拡大表示", "Ctrl++;Ctrl+=", &MainWindow::ZoomIn, true},
        {"actZoomOut", u"縮小表示", "Ctrl+-", &MainWindow::ZoomOut},
        {"actZoomReset", u"標準の大きさ", "Ctrl+0", &MainWindow::ZoomReset},
        {"actFullScreen", u"全画面表示", "F11", &MainWindow::ToggleFullScreen},
        {"actLeaveFullScreen", nullptr, "Esc", &MainWindow::LeaveFullScreen},
        // 頂点の名前, 頂点の丸 and 表示モード draw the whole trace anew (on at start), or the
        // current figure alone on fresh axes as the classic program did.
        {"actTraceOnSwitch", u"表示を変えたら軌跡ごと描き直す", "", &MainWindow::ToggleSwitchesRedrawTrace, true,
         &MainWindow::switchesRedrawTrace},
    };
    return kCommands;
}

QMenu* InstallMainCommands(MainWindow& window)
{
    auto* menu = new QMenu(&window);
    for (const MainCommand& command : MainCommands()) {
        auto* action = new QAction(&window);
        action->setObjectName(QString::fromLatin1(command.name));
        if (command.text)
            action->setText(QString::fromUtf16(command.text));
        QList<QKeySequence> keys;
        for (const QString& key : QString::fromLatin1(command.keys).split(QLatin1Char(';'), Qt::SkipEmptyParts))
            keys.append(QKeySequence::fromString(key, QKeySequence::PortableText));
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        if (command.checked) {
            action->setCheckable(true);
            action->setChecked((window.*command.checked)());
        }
        QObject::connect(action, &QAction::triggered, &window, [&window, action, command] {
            (window.*command.run)();
            if (command.checked)
                action->setChecked((window.*command.checked)());
        });
        window.addAction(action);
        if (!command.text)
            continue;
        if (command.separatorBefore)
            menu->addSeparator();
        menu->addAction(action);
    }
    return menu;
}
