// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FigureExport.h"

#include "core/actions/FigureRuns.h"
#include "core/actions/MainWindowRuns.h"
#include "core/actions/Session.h"
#include "core/model/Messages.h"
#include "core/runtime/MessageBoxStyle.h"
#include "platform/core/FileInfo.h"
#include "platform/core/QtText.h"
#include "platform/ui/Palette.h"
#include "platform/ui/QtText.h"
#include "windows/Picture.h"
#include "windows/RunDriver.h"
#include "windows/Worksheet.h"

#include <QFileInfo>

namespace {

// A text of the boxes as lines for the standard error.
QString AsLines(QString text)
{
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")) + QLatin1Char('\n');
}

} // namespace

ExportResult ExportFigureFile(const ExportRequest& request, const QString& file)
{
    // The picture would replace the figure it is drawn from.
    if (rt::SameFile(request.out, file))
        return {kExitFileError, AsLines(request.out + ToQString(msg::kPictureNotSaved) + QStringLiteral("\r\n") +
                                        ToQString(msg::kExportOverFigure))};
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
            errors += AsLines(ToQString(box.text));
            return static_cast<int>(rt::IdCancel);
        },
        RunDriver::Yield());
    const std::u16string path = ToUtf16(file);
    driver.Take(LoadFigureFile(session, path));
    // Only a figure read is recorded.
    if (session.lesson().record().isEmpty())
        return {kExitFileError, errors};
    if (request.flat && state.displayMode != 2)
        driver.Take(Sequence({[&session] { return ChooseDisplayMode(session, 2); },
                              [&session, path] { return ShowLoadedName(session, path); }}));

    const Picture picture = TakePicture(session.reportPanel(), session.drawingArea(), QFileInfo(file).fileName());
    QString why;
    if (!WritePictureFile(picture, request.out, request.format, request.scale, &why))
        return {kExitFileError, AsLines(PictureNotSavedText(request.out, why))};
    return {};
}
