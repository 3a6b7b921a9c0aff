// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/worksheet/SheetDrawings.h"

#include "core/display/Axes.h"
#include "core/display/CanvasSetup.h"
#include "core/display/FigureDrawing.h"
#include "core/display/ReportPanel.h"
#include "core/display/TraceDrawing.h"
#include "core/drawing/Canvas.h"
#include "core/model/RecordTexts.h"

namespace {

constexpr int kLineStyles = 5; // solid, dash, dot, dash-dot, dash-dot-dot
constexpr rt::Rgb kInk = rt::kBlack;

// Paper: white windows, black text.
rt::SystemColours PrintColours()
{
    rt::SystemColours colours{};
    colours.fill(rt::kWhite);
    colours[8] = rt::kBlack;  // window text
    colours[18] = rt::kBlack; // button text
    return colours;
}

rt::Canvas PrintDrawingArea(const std::shared_ptr<rt::TextServices>& text)
{
    rt::Canvas canvas(text);
    ConfigureDrawingArea(canvas, PrintColours());
    return canvas;
}

const RecordedPosition* LastReported(const LessonRecord& record)
{
    for (int i = record.size(); i-- > 0;) {
        if (!record.at(i).report.empty())
            return &record.at(i);
    }
    return nullptr;
}

bool HasText(const rt::DrawingList& list)
{
    for (int i = 0; i < list.size(); ++i) {
        if (list.at(i).kind == rt::DrawingOp::Kind::Text)
            return true;
    }
    return false;
}

// The list in ink: every colour black, the texts in their fonts.
rt::DrawingList InInk(const rt::DrawingList& list)
{
    rt::DrawingList ink;
    for (int i = 0; i < list.size(); ++i) {
        rt::DrawingOp op = list.at(i);
        op.colour = kInk;
        op.fill = kInk;
        if (op.kind == rt::DrawingOp::Kind::Text)
            ink.AppendText(op, list.textOf(list.at(i)).text, list.fontOf(list.at(i)));
        else
            ink.Append(op);
    }
    return ink;
}

} // namespace

int PositionLineStyle(int number)
{
    return ((number - 1) % kLineStyles + kLineStyles) % kLineStyles;
}

std::u16string PositionLegendName(int number)
{
    return PrimedName(0, number);
}

rt::DrawingList SheetDrawingArea(const WorksheetFigure& figure, const std::shared_ptr<rt::TextServices>& text)
{
    if (figure.record.isEmpty())
        return figure.area.drawing;
    rt::Canvas canvas = PrintDrawingArea(text);
    DrawAxes(figure.state, canvas);
    const bool names = figure.state.showNames != 0;
    const bool circles = figure.state.showCircles != 0;
    for (int i = 0; i < figure.record.size(); ++i) {
        const RecordedPosition& position = figure.record.at(i);
        canvas.drawStyle = PositionLineStyle(position.number);
        DrawPosition(canvas, figure.state, position, PositionLook{names, circles, PositionColour(position.number)});
    }
    canvas.drawStyle = 0;
    return canvas.drawing();
}

rt::DrawingList BlankDrawingArea(const WorksheetFigure& figure, const std::shared_ptr<rt::TextServices>& text)
{
    rt::Canvas canvas = PrintDrawingArea(text);
    DrawAxes(figure.state, canvas);
    return canvas.drawing();
}

rt::DrawingList SheetReportPanel(const WorksheetFigure& figure, const std::shared_ptr<rt::TextServices>& text)
{
    if (HasText(figure.panel.drawing))
        return InInk(figure.panel.drawing);
    rt::Canvas panel(text);
    ConfigureReportPanel(panel, PrintColours());
    if (const RecordedPosition* reported = LastReported(figure.record)) {
        for (const std::u16string& line : reported->report)
            PrintReport(panel, line);
    } else if (!figure.name.empty()) {
        PrintOnPanel(panel, 0, 1, figure.name);
    }
    return InInk(panel.drawing());
}
