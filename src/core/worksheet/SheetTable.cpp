// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/worksheet/SheetTable.h"

#include "core/model/RecordTexts.h"
#include "core/runtime/Text.h"
#include "core/worksheet/PageWriter.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr double kLargestPoints = 9.0;
constexpr double kSmallestPoints = 6.0;
constexpr double kPointStep = 0.5;
constexpr double kPadding = 1.0;         // left and right of a cell's text
constexpr double kLinePadding = 0.5;     // above and below a line of text
constexpr double kOperationShare = 0.34; // of the width, at most, for 操作
constexpr double kRuleWidth = 0.15;
constexpr rt::Rgb kRule = rt::Opaque(0x808080);
constexpr rt::Rgb kHeaderFill = rt::Opaque(0xEEEEEE);
constexpr std::u16string_view kReportSeparator = u"\u3000";

struct Row {
    std::u16string number;
    std::vector<std::u16string> operation; // one report line a line
    std::vector<std::u16string> cells;     // one per vertex
};

std::vector<std::u16string> Split(const std::u16string& text)
{
    std::vector<std::u16string> parts;
    size_t from = 0;
    for (;;) {
        const size_t at = text.find(kReportSeparator, from);
        parts.push_back(text.substr(from, at == std::u16string::npos ? std::u16string::npos : at - from));
        if (at == std::u16string::npos)
            return parts;
        from = at + kReportSeparator.size();
    }
}

Row RowOf(const RecordedPosition& position, int decimals)
{
    TextRow texts = RecordTableRow(position, decimals);
    Row row;
    row.number = texts[0];
    row.operation = Split(texts[1]);
    row.cells.assign(texts.begin() + 2, texts.end());
    return row;
}

// One font size: the columns and how many rows fit.
struct Setting {
    rt::FontDescription font;
    rt::FontDescription bold;
    double lineHeight = 0; // a line of text with its padding
    double numberWidth = 0;
    double operationWidth = 0;
    double cellWidth = 0;
    int vertexColumns = 0; // the most vertices of a shown row
    int perLine = 0;       // vertex cells side by side
    std::vector<int> lines; // of each shown row
    double height = 0;
    bool valid = false;

    int LinesOf(const Row& row) const
    {
        const int vertexLines = perLine > 0 ? (static_cast<int>(row.cells.size()) + perLine - 1) / perLine : 0;
        return std::max({1, static_cast<int>(row.operation.size()), vertexLines});
    }
    double width() const { return numberWidth + operationWidth + perLine * cellWidth; }
};

Setting Set(PageWriter& writer, const std::vector<Row>& rows, double points, const SheetTableBox& box)
{
    Setting s;
    s.font = TableFont(points);
    s.bold = TableFont(points, true);
    s.lineHeight = writer.LineHeight(s.font) + 2 * kLinePadding;
    const int room = static_cast<int>(std::floor(box.height / s.lineHeight)) - 1; // lines below the header
    if (room < 1)
        return s;
    const size_t considered = std::min(rows.size(), static_cast<size_t>(room));
    double number = writer.Width(u"番号", s.bold);
    double operation = writer.Width(u"操作", s.bold);
    double cell = 0;
    for (size_t i = 0; i < considered; ++i) {
        const Row& row = rows[i];
        number = std::max(number, writer.Width(row.number, s.font));
        for (const std::u16string& line : row.operation)
            operation = std::max(operation, writer.Width(line, s.font));
        for (const std::u16string& text : row.cells)
            cell = std::max(cell, writer.Width(text, s.font));
        s.vertexColumns = std::max(s.vertexColumns, static_cast<int>(row.cells.size()));
    }
    s.numberWidth = number + 2 * kPadding;
    s.operationWidth =
        std::min(operation + 2 * kPadding, std::max(writer.Width(u"操作", s.bold) + 2 * kPadding, box.width * kOperationShare));
    s.cellWidth = cell + 2 * kPadding;
    if (s.vertexColumns > 0) {
        s.perLine = std::min(s.vertexColumns,
                             static_cast<int>(std::floor((box.width - s.numberWidth - s.operationWidth) / s.cellWidth)));
        if (s.perLine < 1)
            return s;
    }
    if (s.numberWidth + s.operationWidth > box.width)
        return s;
    s.height = s.lineHeight;
    for (size_t i = 0; i < considered; ++i) {
        const int lines = s.LinesOf(rows[i]);
        if (s.height + lines * s.lineHeight > box.height + 1e-9)
            break;
        s.lines.push_back(lines);
        s.height += lines * s.lineHeight;
    }
    s.valid = !s.lines.empty();
    return s;
}

void Rule(std::vector<PageItem>& items, double x1, double y1, double x2, double y2)
{
    items.push_back(PageLine{x1, y1, x2, y2, kRuleWidth, kRule, {}});
}

// The vertex names a column of cells carries: "A", or "A・E" when the cells go on to a next line.
std::u16string ColumnHeader(int column, const Setting& s)
{
    std::u16string names;
    for (int v = column; v < s.vertexColumns; v += s.perLine) {
        if (!names.empty())
            names += u'・';
        names += VertexName(v);
    }
    return names;
}

void Place(std::vector<PageItem>& items, PageWriter& writer, const std::vector<Row>& rows, const Setting& s,
           const SheetTableBox& box)
{
    const double left = box.x;
    const double width = s.width();
    const double operationLeft = left + s.numberWidth;
    const double cellsLeft = operationLeft + s.operationWidth;
    const double textTop = kLinePadding;
    double y = box.y;

    items.push_back(PageBox{left, y, width, s.lineHeight, kHeaderFill, std::nullopt, 0});
    items.push_back(writer.Text(left + kPadding, y + textTop, u"番号", s.bold));
    items.push_back(writer.Text(operationLeft + kPadding, y + textTop, u"操作", s.bold));
    for (int c = 0; c < s.perLine; ++c) {
        items.push_back(writer.Text(cellsLeft + c * s.cellWidth + kPadding, y + textTop,
                                    writer.Elided(ColumnHeader(c, s), s.bold, s.cellWidth - 2 * kPadding), s.bold));
    }
    Rule(items, left, y, left + width, y);
    y += s.lineHeight;
    Rule(items, left, y, left + width, y);

    for (size_t i = 0; i < s.lines.size(); ++i) {
        const Row& row = rows[i];
        PageText number = writer.Text(0, y + textTop, row.number, s.font);
        number.x = operationLeft - kPadding - number.width;
        items.push_back(number);
        for (size_t line = 0; line < row.operation.size(); ++line) {
            items.push_back(writer.Text(operationLeft + kPadding, y + textTop + line * s.lineHeight,
                                        writer.Elided(row.operation[line], s.font, s.operationWidth - 2 * kPadding),
                                        s.font));
        }
        for (size_t v = 0; v < row.cells.size(); ++v) {
            const int line = static_cast<int>(v) / s.perLine;
            const int column = static_cast<int>(v) % s.perLine;
            items.push_back(writer.Text(cellsLeft + column * s.cellWidth + kPadding, y + textTop + line * s.lineHeight,
                                        row.cells[v], s.font));
        }
        y += s.lines[i] * s.lineHeight;
        Rule(items, left, y, left + width, y);
    }
    const double bottom = y;
    for (double x : {left, operationLeft, cellsLeft})
        Rule(items, x, box.y, x, bottom);
    for (int c = 1; c <= s.perLine; ++c)
        Rule(items, cellsLeft + c * s.cellWidth, box.y, cellsLeft + c * s.cellWidth, bottom);
}

} // namespace

double PlaceRecordTable(std::vector<PageItem>& items, PageWriter& writer, const LessonRecord& record, int decimals,
                        const SheetTableBox& box)
{
    if (record.isEmpty() || box.width <= 0 || box.height <= 0)
        return 0;
    // No size shows more lines than a box of lines of the smallest one holds.
    const double smallestLine = writer.LineHeight(TableFont(kSmallestPoints)) + 2 * kLinePadding;
    const size_t most = std::min(static_cast<size_t>(record.size()),
                                 static_cast<size_t>(std::max(0.0, std::floor(box.height / smallestLine))));
    std::vector<Row> rows;
    rows.reserve(most);
    for (size_t i = 0; i < most; ++i)
        rows.push_back(RowOf(record.at(static_cast<int>(i)), decimals));

    Setting setting;
    for (double points = kLargestPoints; points >= kSmallestPoints - 1e-9; points -= kPointStep) {
        setting = Set(writer, rows, points, box);
        if (setting.valid && setting.lines.size() == static_cast<size_t>(record.size()))
            break;
    }
    if (!setting.valid)
        return 0;
    const size_t total = static_cast<size_t>(record.size());
    if (setting.lines.size() < total) {
        // The note below the table takes a line: rows go until it fits.
        while (!setting.lines.empty() && setting.height + setting.lineHeight > box.height + 1e-9) {
            setting.height -= setting.lines.back() * setting.lineHeight;
            setting.lines.pop_back();
        }
        if (setting.lines.empty())
            return 0;
    }
    Place(items, writer, rows, setting, box);
    double height = setting.height;
    if (setting.lines.size() < total) {
        const std::u16string note = u"（ほか" + rt::DecimalText(static_cast<long long>(total - setting.lines.size())) + u"行）";
        items.push_back(writer.Text(box.x + kPadding, box.y + height + kLinePadding, note, setting.font));
        height += setting.lineHeight;
    }
    return height;
}
