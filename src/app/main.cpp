#include "model/Program.h"
#include "platform/FileInfo.h"
#include "platform/ProcessStart.h"
#include "windows/Pictures.h"
#include "windows/frmMain.h"

#include <QApplication>

int main(int argc, char** argv)
{
    rt::PrepareProcess();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("フィグラン"));
    // The display name falls back to this name. It is not set on its own: the toolkit would
    // then append it to every window title, and the main window's caption is fixed.
    QGuiApplication::setDesktopFileName(QStringLiteral("jp.figuran.Figuran"));
    QApplication::setWindowIcon(ProgramIcon());

    Program program;
    program.programFolder = rt::ProgramFolder();
    frmMain main(program);
    main.Start();
    return QApplication::exec();
}
