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

namespace {

// Reads file into session as LOAD reads it, with the start-up settings and the request's options,
// the panel naming it by panelLine; every box the program would show becomes a line of errors,
// and a question is answered as by the window's close box. False when the figure was not read.
bool LoadForExport(Session& session, const ExportRequest& request, const QString& file, const QString& panelLine,
                   QString& errors)
{
    StartSession(session);
    ProgramState& state = session.program().state;
    state.showNames = request.names ? kTrue : kFalse;
    state.showCircles = request.circles ? kTrue : kFalse;
    if (request.direction)
        TurnToDirection(state.view, *request.direction);
    if (request.hiddenDashed)
        state.view.hiddenEdges = HiddenEdges::Dashed;
    state.view.grid = request.grid;
    const RunDriver driver(
        [&errors](const MessageBox& box) {
            errors += ToQString(box.text) + QLatin1Char('\n');
            return static_cast<int>(rt::IdCancel);
        },
        RunDriver::Yield());
    driver.Take(LoadFigureFile(session, ToUtf16(file)));
    // Only a figure read is recorded.
    if (session.lesson().record().isEmpty())
        return false;
    // A view other than the figure's own is chosen as its option button would be.
    const int mode = request.flat ? 2 : request.direction ? 3 : state.displayMode;
    if (mode != state.displayMode)
        driver.Take(ChooseDisplayMode(session, mode));
    // A path would be cut off at the panel's edge.
    driver.Take(ShowLoadedName(session, ToUtf16(panelLine)));
    return true;
}

SessionServices ExportServices()
{
    return SessionServices{std::make_shared<rt::QtTextServices>(), rt::DesktopSystemColours(), {}};
}

} // namespace

ExportResult ExportFigureFile(const ExportRequest& request, const QString& file)
{
    QString errors;
    const QString name = QFileInfo(file).fileName();
    bool written = false;
    if (request.worksheet) {
        // Every figure of the sheet, each as LOAD shows it, named by its file; the title heads
        // the sheet (and names the panel of a sheet of one figure).
        std::vector<WorksheetFigure> figures;
        int decimals = 2;
        const QStringList files = QStringList{file} + request.moreFiles;
        for (const QString& each : files) {
            Session session(ExportServices());
            const QString eachName = QFileInfo(each).fileName();
            const QString panelLine = files.size() == 1 && !request.title.isEmpty() ? request.title : eachName;
            if (!LoadForExport(session, request, each, panelLine, errors))
                return {kExitFileError, errors};
            figures.push_back(WorksheetFigureOf(session));
            decimals = session.lesson().decimals();
        }
        WorksheetOptions options;
        options.title = ToUtf16(request.title);
        options.landscape = request.landscape;
        options.grid = request.grid;
        options.panel = request.panel;
        options.blankGrid = request.blankGrid;
        options.decimals = decimals;
        written = WriteWorksheetFile(figures, options, request.out, request.format, request.scale);
    } else {
        Session session(ExportServices());
        const QString panelLine = request.title.isEmpty() ? name : request.title;
        if (!LoadForExport(session, request, file, panelLine, errors))
            return {kExitFileError, errors};
        const Picture picture = TakePicture(session.reportPanel(), session.drawingArea(), panelLine);
        written = WritePictureFile(picture, request.out, request.format, request.scale);
    }
    if (!written)
        return {kExitFileError, request.out + ToQString(msg::kPictureNotSaved) + QLatin1Char('\n')};
    return {};
}
