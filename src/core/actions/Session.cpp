// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/actions/Session.h"

#include "core/display/CanvasSetup.h"

Session::Session(const SessionServices& services)
    : drawingArea_(services.text, kDrawingAreaWidth, kDrawingAreaHeight),
      reportPanel_(services.text, kReportPanelWidth, kReportPanelHeight),
      lesson_(program_, drawingArea_, reportPanel_),
      presentation_(services.text, drawingArea_, program_),
      systemColours_(services.systemColours)
{
    program_.programFolder = services.programFolder;
    ConfigureDrawingArea(drawingArea_, systemColours_);
    ConfigureReportPanel(reportPanel_, systemColours_);
}

void Session::SetObserver(SessionObserver* observer)
{
    observer_ = observer;
    lesson_.SetObserver(observer);
}
