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

#include <QApplication>
#include <cstdio>
#include <optional>

namespace {

void Write(std::FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
    std::fflush(stream);
}

} // namespace

int main(int argc, char** argv)
{
    rt::PrepareProcess();
    // Before the toolkit starts: --help, --version and a wrong option need no display.
    const CommandLine line = ReadCommandLine(ArgumentsOf(argc, argv));
    if (!line.start) {
        Write(stdout, line.output);
        Write(stderr, line.errors);
        return line.exitStatus;
    }

    // Beside the toolkit's start, which needs no fonts.
    rt::FontConfigPreload fontConfig;
    ArgumentVector toolkit(line.toolkitArguments);
    if (!line.exportRequest.out.isEmpty()) {
        // No window: the offscreen platform, whatever the desktop (no display needed).
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(toolkit.argc(), toolkit.argv());
        fontConfig.Wait();
        const ExportResult result = ExportFigureFile(line.exportRequest, line.options.file);
        Write(stderr, result.errors);
        return result.exitStatus;
    }
    std::optional<ScreenCheck> screen(std::in_place);
    QApplication app(toolkit.argc(), toolkit.argv());
    screen.reset();
    fontConfig.Wait();
    SetProgramIdentity();
    LoadToolkitTranslations();

    MainWindow main(rt::ProgramFolder());
    StartProgram(main, line.options);
    return QApplication::exec();
}
