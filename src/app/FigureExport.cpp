// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FigureExport.h"

#include "core/actions/FigureRuns.h"
#include "core/actions/MainWindowRuns.h"
#include "core/actions/Session.h"
#include "core/actions/SessionWorksheet.h"
#include "core/model/Messages.h"
#include "core/runtime/MessageBoxStyle.h"
#include "platform/core/QtText.h"
#include "platform/ui/Palette.h"
#include "platform/ui/QtText.h"
#include "windows/Picture.h"
#include "windows/RunDriver.h"
#include "windows/Worksheet.h"

#include <QFileInfo>

ExportResult ExportFigureFile(const ExportRequest& request, const QString& file)
{
    Session session(SessionServices{std::make_shared<rt::QtTextServices>(), rt::DesktopSystemColours(), {}});
    StartSession(session);
    ProgramState& state = session.program().state;
    state.showNames = request.names ? kTrue : kFalse;
    state.showCircles = request.circles ? kTrue : kFalse;

    // As LOAD reads it; every box the program would show becomes a line for the standard error,
    // and a question is answered as by the window's close box.
    QString errors;
    const RunDriver driver(
        [&errors](const MessageBox& box) {
            errors += ToQString(box.text) + QLatin1Char('\n');
            return static_cast<int>(rt::IdCancel);
        },
        RunDriver::Yield());
    const std::u16string path = ToUtf16(file);
    driver.Take(LoadFigureFile(session, path));
    // Only a figure read is recorded.
    if (session.lesson().record().isEmpty())
        return {kExitFileError, errors};
    // The panel names the figure by the file's name, or by the title: a path would be cut off.
    const QString name = QFileInfo(file).fileName();
    const std::u16string panelLine = ToUtf16(request.title.isEmpty() ? name : request.title);
    if (request.flat && state.displayMode != 2)
        driver.Take(ChooseDisplayMode(session, 2));
    driver.Take(ShowLoadedName(session, panelLine));

    bool written = false;
    if (request.worksheet) {
        WorksheetOptions options;
        options.title = ToUtf16(request.title);
        options.landscape = request.landscape;
        options.grid = request.grid;
        options.panel = request.panel;
        options.blankGrid = request.blankGrid;
        options.decimals = session.lesson().decimals();
        written = WriteWorksheetFile(WorksheetFigureOf(session), options, request.out, request.format, request.scale);
    } else {
        const Picture picture = TakePicture(session.reportPanel(), session.drawingArea(),
                                            request.title.isEmpty() ? name : request.title);
        written = WritePictureFile(picture, request.out, request.format, request.scale);
    }
    if (!written)
        return {kExitFileError, request.out + ToQString(msg::kPictureNotSaved) + QLatin1Char('\n')};
    return {};
}
