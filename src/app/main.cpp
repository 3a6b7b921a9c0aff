// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"
#include "app/FigureExport.h"
#include "app/ProgramStart.h"
#include "app/ScreenCheck.h"
#include "platform/core/FileInfo.h"
#include "platform/ui/FontConfigPreload.h"
#include "platform/core/ProcessStart.h"
#include "windows/ToolkitTranslations.h"
#include "windows/MainWindow.h"
#include "windows/NoSettings.h"

#include <QApplication>
#include <cstdio>
#include <optional>

namespace {

// False when the text could not be written whole (a full disk, a closed pipe).
bool Write(std::FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    const std::size_t written = std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
    return std::fflush(stream) == 0 && written == static_cast<std::size_t>(bytes.size()) && !std::ferror(stream);
}

// The toolkit's note that it makes a runtime folder of its own when the session has none
// (XDG_RUNTIME_DIR unset) says nothing to the user of --export: it is left out.
QtMessageHandler toolkitHandler = nullptr;
void ExportMessages(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtWarningMsg && text.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    if (toolkitHandler)
        toolkitHandler(type, context, text);
}

} // namespace

int main(int argc, char** argv)
{
    rt::PrepareProcess();
    // Before the toolkit starts: --help, --version and a wrong option need no display.
    const CommandLine line = ReadCommandLine(ArgumentsOf(argc, argv));
    if (!line.start) {
        // --help or --version into a full disk has not done what was asked.
        if (!Write(stdout, line.output)) {
            Write(stderr, QStringLiteral("figuran: 標準出力に書き込めません。\nfiguran: cannot write to the standard output\n"));
            return line.exitStatus == 0 ? kExitFileError : line.exitStatus;
        }
        Write(stderr, line.errors);
        return line.exitStatus;
    }

    // Beside the toolkit's start, which needs no fonts.
    rt::FontConfigPreload fontConfig;
    ArgumentVector toolkit(line.toolkitArguments);
    if (!line.exportRequest.out.isEmpty()) {
        // No window: the offscreen platform, whatever the desktop (no display needed).
        qputenv("QT_QPA_PLATFORM", "offscreen");
        toolkitHandler = qInstallMessageHandler(ExportMessages);
        QApplication app(toolkit.argc(), toolkit.argv());
        fontConfig.Wait();
        const ExportResult result = ExportFigureFile(line.exportRequest, line.options.file);
        Write(stderr, result.errors);
        return result.exitStatus;
    }
    std::optional<ScreenCheck> screen(std::in_place, line.toolkitArguments);
    QApplication app(toolkit.argc(), toolkit.argv());
    screen.reset();
    fontConfig.Wait();
    SetProgramIdentity();
    KeepNoSettings();
    LoadToolkitTranslations();

    MainWindow main(rt::ProgramFolder());
    StartProgram(main, line.options);
    return QApplication::exec();
}
