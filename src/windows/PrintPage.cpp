// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/PrintPage.h"

#include "platform/ui/Fonts.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The page is laid out in pixels of 96 to the inch, the unit the program's fonts are given in.
constexpr double kLayoutDpi = 96.0;
const QString kPageFont = QStringLiteral("ＭＳ ゴシック");
constexpr double kTitlePoints = 18;
constexpr double kReportPoints = 11;
constexpr double kTablePoints = 10;
constexpr double kSmallestTablePoints = 6;
constexpr double kGap = 12;           // between the parts of the page
constexpr double kCellPadding = 4;    // left and right of a cell's text
constexpr double kTableShare = 0.45;  // of the height (or width) the table may take
const QColor kRuleColour(0x80, 0x80, 0x80);
const QString kRowsLeftOut = QStringLiteral("（ほか%1行）");

QFont PageFont(double points, bool bold = false)
{
    return rt::ClassicFont(kPageFont, points, bold);
}

// Text lines one below the other from top; returns the height taken.
double PaintLines(QPainter& painter, const QStringList& lines, const QFont& font, const QRectF& area)
{
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    painter.setPen(Qt::black);
    double y = area.top();
    for (const QString& line : lines) {
        if (y + metrics.height() > area.bottom() + 0.5)
            break;
        painter.drawText(QPointF(area.left(), y + metrics.ascent()),
                         metrics.elidedText(line, Qt::ElideRight, area.width()));
        y += metrics.height();
    }
    return y - area.top();
}

double LinesHeight(int count, const QFont& font)
{
    return count * QFontMetricsF(font).height();
}

// A table set in one font size: column widths and the rows that fit.
struct TableSetting {
    QFont font;
    std::vector<double> widths;
    double rowHeight = 0;
    TextTable rows; // header first; cut to fit, with the note as the last row
    QSizeF size() const
    {
        double width = 0;
        for (const double w : widths)
            width += w;
        return {width, rowHeight * static_cast<double>(rows.size())};
    }
};

TableSetting SetTable(const TextTable& table, double points)
{
    TableSetting setting;
    setting.font = PageFont(points);
    const QFontMetricsF metrics(setting.font);
    setting.rowHeight = metrics.height() + 2;
    QFont headerFont = setting.font;
    headerFont.setBold(true);
    const QFontMetricsF headerMetrics(headerFont);
    for (qsizetype r = 0; r < table.size(); ++r) {
        const QStringList& row = table[r];
        if (setting.widths.size() < static_cast<size_t>(row.size()))
            setting.widths.resize(static_cast<size_t>(row.size()), 0.0);
        for (qsizetype c = 0; c < row.size(); ++c) {
            double& width = setting.widths[static_cast<size_t>(c)];
            const double text = (r == 0 ? headerMetrics : metrics).horizontalAdvance(row[c]);
            width = std::max(width, text + 2 * kCellPadding);
        }
    }
    setting.rows = table;
    return setting;
}

// The height of a row in a font of points.
double RowHeight(double points)
{
    return QFontMetricsF(PageFont(points)).height() + 2;
}

// The largest setting that fits room, cutting rows at the smallest size when it must. Only a
// size whose rows fit the height is measured cell by cell: a long record (10,000 rows) is
// measured once, in the rows that are printed.
TableSetting FitTable(const TextTable& table, const QSizeF& room)
{
    for (double points = kTablePoints; points >= kSmallestTablePoints; points -= 0.5) {
        if (RowHeight(points) * static_cast<double>(table.size()) > room.height())
            continue;
        TableSetting setting = SetTable(table, points);
        const QSizeF size = setting.size();
        if (size.width() <= room.width() && size.height() <= room.height())
            return setting;
    }
    // At the smallest size: as many rows as fit, the last one telling how many were left out.
    const int fitting = std::max(2, static_cast<int>(std::floor(room.height() / RowHeight(kSmallestTablePoints))));
    if (table.size() <= fitting)
        return SetTable(table, kSmallestTablePoints);
    const qsizetype kept = fitting - 1;
    TableSetting setting = SetTable(table.mid(0, kept), kSmallestTablePoints);
    setting.rows.append(QStringList{kRowsLeftOut.arg(table.size() - kept)});
    return setting;
}

void PaintTable(QPainter& painter, const TableSetting& setting, const QPointF& at, double maxWidth)
{
    const QFontMetricsF metrics(setting.font);
    QPen rule(kRuleColour);
    rule.setWidthF(0.75);
    const double width = std::min(setting.size().width(), maxWidth);
    double y = at.y();
    for (qsizetype r = 0; r < setting.rows.size(); ++r) {
        QFont font = setting.font;
        font.setBold(r == 0);
        painter.setFont(font);
        const QStringList& row = setting.rows[r];
        if (r == 0)
            painter.fillRect(QRectF(at.x(), y, width, setting.rowHeight), QColor(0xEE, 0xEE, 0xEE));
        double x = at.x();
        for (qsizetype c = 0; c < row.size() && c < static_cast<qsizetype>(setting.widths.size()); ++c) {
            // A row shorter than the header: its last cell takes the rest of the width.
            const double cell = c + 1 == row.size() ? at.x() + width - x : setting.widths[static_cast<size_t>(c)];
            const double room = std::max(0.0, std::min(cell, at.x() + width - x) - 2 * kCellPadding);
            painter.setPen(Qt::black);
            painter.drawText(QPointF(x + kCellPadding, y + 1 + metrics.ascent()),
                             QFontMetricsF(font).elidedText(row[c], Qt::ElideRight, room));
            x += cell;
        }
        y += setting.rowHeight;
        painter.setPen(rule);
        painter.drawLine(QPointF(at.x(), y), QPointF(at.x() + width, y));
    }
    painter.setPen(rule);
    painter.drawLine(QPointF(at.x(), at.y()), QPointF(at.x() + width, at.y()));
    double x = at.x();
    painter.drawLine(QPointF(x, at.y()), QPointF(x, y));
    for (const double cell : setting.widths) {
        x = std::min(x + cell, at.x() + width);
        painter.drawLine(QPointF(x, at.y()), QPointF(x, y));
    }
}

// The picture scaled to fit area, centred at its top; returns the height taken.
double PaintScaledPicture(QPainter& painter, const Picture& picture, const QRectF& area)
{
    const double scale = std::min(area.width() / kPictureSize.width(), area.height() / kPictureSize.height());
    if (!(scale > 0))
        return 0;
    const QSizeF size(kPictureSize.width() * scale, kPictureSize.height() * scale);
    const QPointF origin(area.left() + (area.width() - size.width()) / 2, area.top());
    painter.save();
    painter.translate(origin);
    painter.scale(scale, scale);
    PaintPicture(painter, picture);
    painter.restore();
    QPen frame(kRuleColour);
    frame.setWidthF(0.75);
    painter.setPen(frame);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(origin, size));
    return size.height();
}

} // namespace

void PaintPrintPage(QPainter& painter, const QRectF& page, double dotsPerInch, const Picture& picture,
                    const TextTable& table)
{
    if (!(dotsPerInch > 0) || page.isEmpty())
        return;
    painter.save();
    const double toDevice = dotsPerInch / kLayoutDpi;
    painter.translate(page.topLeft());
    painter.scale(toDevice, toDevice);
    const QRectF area(0, 0, page.width() / toDevice, page.height() / toDevice);

    const QFont titleFont = PageFont(kTitlePoints, true);
    double top = area.top() + PaintLines(painter, {picture.name}, titleFont, area) + kGap;

    const QFont reportFont = PageFont(kReportPoints);
    const QStringList report = ReportLines(picture);
    const double reportHeight = report.isEmpty() ? 0 : LinesHeight(static_cast<int>(report.size()), reportFont) + kGap;
    const bool hasTable = !table.isEmpty();
    const bool beside = area.width() > area.height();

    if (beside) {
        // Landscape: the picture on the left, the report and the table on the right.
        const double side = hasTable || !report.isEmpty() ? area.width() * kTableShare : 0;
        const QRectF left(area.left(), top, area.width() - side - (side > 0 ? kGap : 0), area.bottom() - top);
        PaintScaledPicture(painter, picture, left);
        if (side > 0) {
            QRectF right(left.right() + kGap, top, side, area.bottom() - top);
            right.setTop(right.top() + PaintLines(painter, report, reportFont, right) + (report.isEmpty() ? 0 : kGap));
            if (hasTable)
                PaintTable(painter, FitTable(table, right.size()), right.topLeft(), right.width());
        }
    } else {
        TableSetting setting;
        double tableHeight = 0;
        if (hasTable) {
            const QSizeF room(area.width(), (area.bottom() - top - reportHeight) * kTableShare);
            setting = FitTable(table, room);
            tableHeight = setting.size().height() + kGap;
        }
        const QRectF pictureArea(area.left(), top, area.width(), area.bottom() - top - reportHeight - tableHeight);
        top += PaintScaledPicture(painter, picture, pictureArea) + kGap;
        top += PaintLines(painter, report, reportFont, QRectF(area.left(), top, area.width(), area.bottom() - top));
        if (hasTable)
            PaintTable(painter, setting, QPointF(area.left(), top + kGap), area.width());
    }
    painter.restore();
}
