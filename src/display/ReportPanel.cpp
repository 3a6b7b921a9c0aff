// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/ReportPanel.h"

#include "model/Messages.h"
#include "core/runtime/BasicNumbers.h"
#include "platform/core/QtText.h"
#include "platform/ui/Surface.h"
#include "platform/ui/Yield.h"

namespace {

// Prints on the report panel and builds the texts shown there. Text goes to the surface's current
// point, which PrintShiki sets from a column and row and a clear moves to the top-left corner;
// PrintReport simply goes on from wherever it stands. The report functions format values from the
// state through VectorText and print nothing themselves.
constexpr int kColumnWidth = 8;
constexpr int kRowHeight = 16;
constexpr int kWaitRow = 1;

} // namespace

void PrintShiki(rt::Surface& shiki, int column, int row, const QString& text)
{
    shiki.currentX = static_cast<float>(column * kColumnWidth);
    shiki.currentY = static_cast<float>(row * kRowHeight);
    shiki.Print(text);
}

void ShowWait(rt::Surface& shiki)
{
    shiki.Cls();
    PrintShiki(shiki, 0, kWaitRow, msg::kPleaseWait);
    // Handlers can run during this yield, so a caller must not assume that the state is the same
    // after ShowWait.
    rt::DoEvents();
}

void PromptSpecify(rt::Surface& shiki, const GlobalState& state, const QString& text)
{
    shiki.Cls();
    shiki.Print(state.crlf + text + msg::kSpecifySuffix);
}

void ClearShiki(rt::Surface& shiki)
{
    shiki.Cls();
}

void PrintReport(rt::Surface& shiki, const QString& line)
{
    shiki.Print(line);
}

QString VectorText(float x, float y, float z)
{
    // The texts of rt::Str go in unchanged, with any leading blanks; NumText is the one that
    // strips them.
    return QStringLiteral("(") + ToQString(rt::Str(x)) + QStringLiteral(",") + ToQString(rt::Str(y)) + QStringLiteral(",")
        + ToQString(rt::Str(z)) + QStringLiteral(")");
}

QString VectorText(const Triple& v)
{
    return VectorText(v.x, v.y, v.z);
}

QString NumText(float value)
{
    QString text = ToQString(rt::Str(value));
    qsizetype blanks = 0;
    // The size test comes first, so a text of blanks alone ends the loop at its end and gives an
    // empty result.
    while (blanks < text.size() && text.at(blanks) == QLatin1Char(' '))
        ++blanks;
    return text.mid(blanks);
}

QString TranslationReport(const GlobalState& state)
{
    return QStringLiteral("平行移動") + VectorText(state.kyori);
}

QString RotationReport(const GlobalState& state)
{
    // The escape is the degree sign that follows the angle.
    return QStringLiteral("回転移動") + VectorText(state.rAxis) + QStringLiteral(" ") + ToQString(rt::Str(state.rAngle))
        + QStringLiteral("\u00B0");
}

QString ScalingReport(const GlobalState& state)
{
    return QStringLiteral("拡大縮小") + VectorText(state.bairitsu);
}

QString ReflectionReport(const GlobalState& state)
{
    return QStringLiteral("対称移動") + VectorText(state.taishoAxis);
}
