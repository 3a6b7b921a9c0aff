// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FigureExport.h"

#include "display/Axes.h"
#include "display/FigureDrawing.h"
#include "display/ReportPanel.h"
#include "display/SurfaceSetup.h"
#include "files/FigureFile.h"
#include "files/FileChecks.h"
#include "model/Messages.h"
#include "model/Program.h"
#include "core/runtime/RuntimeError.h"
#include "platform/ui/Surface.h"
#include "windows/Picture.h"
#include "windows/Worksheet.h"

#include <QFileInfo>

namespace {

ExportResult Failed(QStringList messages)
{
    messages.removeAll(QString());
    return {kExitFileError, messages.isEmpty() ? QString() : messages.join(QLatin1Char('\n')) + QLatin1Char('\n')};
}

} // namespace

ExportResult ExportFigureFile(const ExportRequest& request, const QString& file)
{
    Program program;
    InitGlobalState(program.state);
    program.state.showNames = request.names ? kTrue : kFalse;

    // As LOAD reads it: the probe's message (none for a missing file), then the missing file's.
    const Outcome probe = FileProbe(file).Run();
    if (!probe.done())
        return Failed({MessageText(probe), MessageText(Outcome::FileError(FileTask::Find, rt::ErrFileNotFound, file))});
    bool threeD = false;
    const Outcome read = ReadFigure(program.figure, file, threeD);
    if (!read.done())
        return Failed({MessageText(read)});
    program.state.displayMode = threeD && !request.flat ? 3 : 2;

    rt::Surface area;
    rt::Surface panel;
    ConfigureCood(area);
    ConfigureShiki(panel);
    ClearCanvas(program.state, area);
    const bool circles = request.circles;
    DrawGraph(DrawingContext{program, area, panel, [circles] { return circles; }});
    ClearShiki(panel);
    PrintShiki(panel, 0, 1, file);

    const Picture picture = TakePicture(panel, area, QFileInfo(file).fileName());
    if (!WritePictureFile(picture, request.out, request.format, request.scale))
        return Failed({request.out + msg::kPictureNotSaved});
    return {};
}
