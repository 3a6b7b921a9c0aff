// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/display/ReportPanel.h"

#include "core/drawing/Canvas.h"
#include "core/model/Messages.h"

#include <string>

namespace {

constexpr int kColumnWidth = 8;
constexpr int kRowHeight = 16;
constexpr int kWaitRow = 1;

} // namespace

void PrintOnPanel(rt::Canvas& reportPanel, int column, int row, std::u16string_view text)
{
    reportPanel.currentX = static_cast<float>(column * kColumnWidth);
    reportPanel.currentY = static_cast<float>(row * kRowHeight);
    reportPanel.Print(text);
}

void ShowPleaseWait(rt::Canvas& reportPanel)
{
    reportPanel.Cls();
    PrintOnPanel(reportPanel, 0, kWaitRow, msg::kPleaseWait);
}

void ShowPrompt(rt::Canvas& reportPanel, const ProgramState& state, std::u16string_view text)
{
    reportPanel.Cls();
    reportPanel.Print(state.lineBreak + std::u16string(text) + std::u16string(msg::kSpecifySuffix));
}

void ClearPanel(rt::Canvas& reportPanel)
{
    reportPanel.Cls();
}

void PrintReport(rt::Canvas& reportPanel, std::u16string_view line)
{
    reportPanel.Print(line);
}

void PrintNote(rt::Canvas& reportPanel, std::u16string_view note)
{
    if (reportPanel.currentY + static_cast<float>(reportPanel.LineHeight()) > static_cast<float>(reportPanel.height()))
        reportPanel.Cls();
    reportPanel.Print(note);
}
