// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/display/CanvasSetup.h"

#include "core/drawing/Canvas.h"

namespace {

constexpr uint32_t kPureBlue = 0x00FF0000u;

void Configure(rt::Canvas& canvas, int width, int height, uint32_t back, uint32_t fore,
               const rt::FontDescription& font, const rt::SystemColours& system)
{
    canvas.backColor = rt::RgbFromNumber(back, system);
    canvas.foreColor = rt::RgbFromNumber(fore, system);
    canvas.SetFont(font);
    canvas.Resize(width, height, canvas.ratio());
    canvas.Cls();
}

} // namespace

rt::FontDescription DrawingAreaFont()
{
    return {u"System", 13.5, true};
}

rt::FontDescription ReportPanelFont()
{
    return {u"ＭＳ ゴシック", 14.25, true};
}

void ConfigureDrawingArea(rt::Canvas& drawingArea, const rt::SystemColours& system)
{
    Configure(drawingArea, kDrawingAreaWidth, kDrawingAreaHeight, rt::kSysWindowBack, rt::kSysWindowText,
              DrawingAreaFont(), system);
}

void ConfigureReportPanel(rt::Canvas& reportPanel, const rt::SystemColours& system)
{
    Configure(reportPanel, kReportPanelWidth, kReportPanelHeight, kPureBlue, rt::kSysWindowBack, ReportPanelFont(),
              system);
}
