// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FigureExport.h"

#include "core/actions/FigureRuns.h"
#include "core/actions/MainWindowRuns.h"
#include "core/actions/Session.h"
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
    if (request.direction)
        TurnToDirection(state.view, *request.direction);
    if (request.hiddenDashed)
        state.view.hiddenEdges = HiddenEdges::Dashed;
    state.view.grid = request.grid;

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
    // A view other than the figure's own is chosen as its option button would be.
    const int mode = request.flat ? 2 : request.direction ? 3 : state.displayMode;
    if (mode != state.displayMode)
        driver.Take(Sequence({[&session, mode] { return ChooseDisplayMode(session, mode); },
                              [&session, path] { return ShowLoadedName(session, path); }}));

    const Picture picture = TakePicture(session.reportPanel(), session.drawingArea(), QFileInfo(file).fileName());
    if (!WritePictureFile(picture, request.out, request.format, request.scale))
        return {kExitFileError, request.out + ToQString(msg::kPictureNotSaved) + QLatin1Char('\n')};
    return {};
}
