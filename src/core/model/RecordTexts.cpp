// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/model/RecordTexts.h"

#include "core/runtime/BasicNumbers.h"
#include "core/runtime/Text.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Turns the lesson record into text for the step table, its tool tips, the clipboard and CSV.
// Numbers start from the digits Str writes and are then trimmed, given a leading zero or rounded
// digit by digit, so that rounded and exact forms agree. The clipboard and CSV share one path:
// PositionsToWrite picks the positions, ForEachVertexLine builds the fields of each vertex line,
// and a LineTexts says how operation and numbers are written. The public overloads differ only in
// the LineTexts they pass, and the byte forms wrap the CSV text.
constexpr std::u16string_view kIdeographicSpace = u"\u3000";

// The Str text without its blanks.
std::u16string StrTrimmed(float value)
{
    return rt::Trimmed(rt::Str(value));
}

// n must not be negative, since each character of its decimal text is used as an index into
// kDigits; PrimedName passes 4 or more.
std::u16string Superscript(int n)
{
    static constexpr char16_t kDigits[] = u"⁰¹²³⁴⁵⁶⁷⁸⁹";
    std::u16string digits;
    for (const char16_t c : rt::DecimalText(n))
        digits += kDigits[c - u'0'];
    return u"⁽" + digits + u"⁾";
}

// The decimal digits of a Str text and where its point stands: value = 0.d1d2... x 10^point.
struct Decimal {
    // Kept apart from the digits, so that rounding works on the absolute value and the sign can be
    // dropped when the result is zero.
    bool negative = false;
    // In reading order: "-4.371139E-08" gives 4371139 with point -7, and ".25" gives 25 with point
    // 0.
    std::vector<int> digits;
    int point = 0; // digits before the decimal point (may be negative or beyond the digits)
};

bool IsAsciiDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// The exponent of Str's exponent form: a sign and digits, nothing else.
std::optional<int> ExponentOf(std::u16string_view text)
{
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    // A bare "E" or "E+" is no exponent.
    if (i == text.size())
        return std::nullopt;
    int value = 0;
    for (; i < text.size(); ++i) {
        // The limit is tested before the multiplication, so value stays far inside int however
        // many digits follow.
        if (!IsAsciiDigit(text[i]) || value > 100000)
            return std::nullopt;
        value = value * 10 + (text[i] - u'0');
    }
    return negative ? -value : value;
}

// Accepts the text only if it is a number from end to end; otherwise the result is empty and
// RoundedNumber shows the text unchanged.
std::optional<Decimal> ParseStr(std::u16string_view text)
{
    Decimal d;
    size_t i = 0;
    if (i < text.size() && text[i] == u'-') {
        d.negative = true;
        ++i;
    }
    bool seenPoint = false;
    // Digits before the point, which is where the point stands until the exponent shifts it.
    int beforePoint = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (IsAsciiDigit(c)) {
            d.digits.push_back(c - u'0');
            if (!seenPoint)
                ++beforePoint;
        } else if (c == u'.' && !seenPoint) {
            seenPoint = true;
        } else {
            break;
        }
    }
    int exponent = 0;
    if (i < text.size() && (text[i] == u'E' || text[i] == u'D')) {
        const std::optional<int> parsed = ExponentOf(text.substr(i + 1));
        if (!parsed)
            return std::nullopt;
        exponent = *parsed;
        // ExponentOf has checked the rest to its end, so nothing is left over for the test below.
        i = text.size();
    }
    if (i != text.size() || d.digits.empty())
        return std::nullopt;
    d.point = beforePoint + exponent;
    return d;
}

} // namespace

std::u16string PrimedName(int vertex, int number)
{
    const std::u16string name = VertexName(vertex);
    switch (number) {
    case 1: return name;
    case 2: return name + u"′";
    case 3: return name + u"″";
    case 4: return name + u"‴";
    // From position 5 on the raised number is the count of primes: position 5 gives A⁽⁴⁾. A number
    // below 1 gives the plain name.
    default: return number >= 5 ? name + Superscript(number - 1) : name;
    }
}

// Rounds the decimal digits rather than the binary value. For 2.675 to 2 decimals the digits are
// 2675 with point 1, so 3 are kept (267), the next is 5, and 268 becomes "2.68".
std::u16string RoundedNumber(float value, int decimals)
{
    decimals = std::clamp(decimals, kFewestDecimals, kMostDecimals);
    const std::u16string exact = StrTrimmed(value);
    // Infinity and NaN have no digits to round, so their Str text is returned as it is.
    const std::optional<Decimal> parsed = std::isfinite(value) ? ParseStr(exact) : std::nullopt;
    if (!parsed)
        return exact;
    const Decimal& d = *parsed;
    // The digits of |value| x 10^decimals before its point, then the first digit after it.
    const int kept = d.point + decimals;
    std::vector<int> whole;
    int next = 0;
    // Below zero the first digit lies beyond the rounding place: -4.371139E-08 to 2 decimals has
    // kept = -5, so whole stays empty, next stays 0 and nothing rounds up.
    if (kept >= 0) {
        // Places past the end of the digits are filled with zeros: 10 to 2 decimals gives 1000,
        // shown as "10.00".
        for (int k = 0; k < kept; ++k)
            whole.push_back(k < static_cast<int>(d.digits.size()) ? d.digits[static_cast<size_t>(k)] : 0);
        next = kept < static_cast<int>(d.digits.size()) ? d.digits[static_cast<size_t>(kept)] : 0;
    }
    if (next >= 5) {
        // Carries through trailing nines: 9.996 to 2 decimals has 999 and next 6, turns to 000,
        // and the inserted 1 makes 1000, shown as "10.00". With whole empty, as for .5 to 0
        // decimals, the inserted 1 is the whole result.
        int k = static_cast<int>(whole.size()) - 1;
        for (; k >= 0 && whole[static_cast<size_t>(k)] == 9; --k)
            whole[static_cast<size_t>(k)] = 0;
        if (k >= 0)
            ++whole[static_cast<size_t>(k)];
        else
            whole.insert(whole.begin(), 1);
    }
    // Leaves at least one digit before the point: .05 to 2 decimals has 05 and becomes 005, shown
    // as "0.05".
    while (whole.size() < static_cast<size_t>(decimals) + 1)
        whole.insert(whole.begin(), 0);
    while (whole.size() > static_cast<size_t>(decimals) + 1 && whole.front() == 0)
        whole.erase(whole.begin());
    // Tested after rounding, so that -.004 to 2 decimals gives "0.00" without a sign.
    const bool zero = std::all_of(whole.begin(), whole.end(), [](int digit) { return digit == 0; });
    std::u16string text = d.negative && !zero ? u"-" : u"";
    // With 0 decimals this equals the size, which the loop below never reaches, so no point is
    // written.
    const size_t pointAt = whole.size() - static_cast<size_t>(decimals);
    for (size_t k = 0; k < whole.size(); ++k) {
        if (k == pointAt)
            text += u'.';
        text += static_cast<char16_t>(u'0' + whole[k]);
    }
    return text;
}

std::u16string WithLeadingZeros(std::u16string_view text)
{
    std::u16string result;
    result.reserve(text.size() + 4);
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        // A point after a digit is inside a number ("1.5") and one after another point belongs to
        // a run of points ("..5"); neither gets a zero.
        const bool startsNumber = c == u'.' && i + 1 < text.size() && IsAsciiDigit(text[i + 1]) &&
                                  (i == 0 || (!IsAsciiDigit(text[i - 1]) && text[i - 1] != u'.'));
        if (startsNumber)
            result += u'0';
        result += c;
    }
    return result;
}

std::u16string ExactNumber(float value)
{
    return WithLeadingZeros(StrTrimmed(value));
}

std::u16string TableOperationText(const RecordedPosition& position)
{
    return WithLeadingZeros(OperationText(position));
}

// Report lines take precedence over the kind. The fixed words serve positions without any, and a
// Step without any gives an empty text.
std::u16string OperationText(const RecordedPosition& position)
{
    if (!position.report.empty())
        return rt::Joined(position.report, kIdeographicSpace);
    switch (position.kind) {
    case PositionKind::Step: return {};
    case PositionKind::Load: return u"読み込み";
    case PositionKind::Display: return u"表示";
    case PositionKind::Edit: return u"編集";
    case PositionKind::Reset: return u"ﾘｾｯﾄ";
    case PositionKind::Continuous: return u"連続変形";
    }
    return {};
}

namespace {

// For values from 0 up; the do loop makes 0 come out as "0" rather than empty.
std::u16string Digits(int value)
{
    std::u16string text;
    do {
        text.insert(text.begin(), static_cast<char16_t>(u'0' + value % 10));
        value /= 10;
    } while (value > 0);
    return text;
}

} // namespace

// Relies on positions being numbered from 1: if the oldest one kept has number 5001, then 5000 are
// gone.
int DroppedPositions(const LessonRecord& record)
{
    return record.isEmpty() ? 0 : std::max(0, record.at(0).number - 1);
}

std::u16string DroppedNote(const LessonRecord& record)
{
    const int dropped = DroppedPositions(record);
    if (dropped == 0)
        return {};
    return u"位置 1〜" + Digits(dropped) + u" は、記録が " + Digits(LessonRecord::kMostPositions) + u" 位置を超えたので消えました。";
}

std::u16string OperationHeader(const LessonRecord& record)
{
    const std::u16string note = DroppedNote(record);
    return note.empty() ? std::u16string(u"操作") : u"操作（" + note + u"）";
}

// Rows of positions with fewer vertices than the largest are shorter than this header, as
// RecordTableRow adds no empty cells.
TextRow RecordTableHeader(const LessonRecord& record)
{
    int vertices = 0;
    for (int i = 0; i < record.size(); ++i)
        vertices = std::max(vertices, record.at(i).vertexCount);
    TextRow header{u"番号", OperationHeader(record)};
    for (int v = 0; v < vertices; ++v)
        header.push_back(VertexName(v));
    return header;
}

// The range test comes before the array access, so a view may ask for any column of the header.
std::u16string VertexCellText(const RecordedPosition& position, int vertex, int decimals)
{
    if (vertex < 0 || vertex >= position.vertexCount)
        return {};
    const Vertex& at = position.vertices[static_cast<size_t>(vertex)];
    return PrimedName(vertex, position.number) + u"(" + RoundedNumber(at.x, decimals) + u", " +
           RoundedNumber(at.y, decimals) + u", " + RoundedNumber(at.z, decimals) + u")";
}

TextRow RecordTableRow(const RecordedPosition& position, int decimals)
{
    TextRow row{rt::DecimalText(position.number), TableOperationText(position)};
    for (int v = 0; v < position.vertexCount; ++v)
        row.push_back(VertexCellText(position, v, decimals));
    return row;
}

std::vector<TextRow> RecordTableRows(const LessonRecord& record, int decimals)
{
    std::vector<TextRow> rows;
    rows.reserve(static_cast<size_t>(record.size()));
    for (int i = 0; i < record.size(); ++i)
        rows.push_back(RecordTableRow(record.at(i), decimals));
    return rows;
}

// Uses Str directly instead of ExactNumber, because here the blank that Str puts in place of a
// plus sign is kept.
std::u16string RecordRowToolTip(const RecordedPosition& position)
{
    std::vector<std::u16string> lines;
    for (int v = 0; v < position.vertexCount; ++v) {
        const Vertex& at = position.vertices[static_cast<size_t>(v)];
        lines.push_back(PrimedName(v, position.number) + u"(" + WithLeadingZeros(rt::Str(at.x)) + u"," +
                        WithLeadingZeros(rt::Str(at.y)) + u"," + WithLeadingZeros(rt::Str(at.z)) + u")");
    }
    return rt::Joined(lines, u"\n");
}

namespace {

// The header of the CSV and the copied text: the fields of a vertex line.
const TextRow kVertexLineHeader{u"番号", u"操作", u"頂点", u"x", u"y", u"z"};

// How a vertex line writes the operation and the numbers.
struct LineTexts {
    // Plain function pointers, so a LineTexts can be a constant and is cheap to copy.
    std::u16string (*operation)(const RecordedPosition& position);
    // StrNumber and ExactOf ignore decimals; they take it only to fit this signature.
    std::u16string (*number)(float value, int decimals);
    int decimals;
};

std::u16string StrNumber(float value, int)
{
    return StrTrimmed(value);
}

std::u16string ExactOf(float value, int)
{
    return ExactNumber(value);
}

// The classic texts: the operation as printed, the numbers as Str writes them.
constexpr LineTexts kStrTexts{&OperationText, &StrNumber, 0};

// The operation is written the table's way in both cases; only the number form depends on exact.
LineTexts TextsOf(RecordNumbers numbers)
{
    return {&TableOperationText, numbers.exact ? &ExactOf : &RoundedNumber, numbers.decimals};
}

// The indices of the positions to write: those of positions that the record holds, in its
// order, each once; all when none is given.
std::vector<int> PositionsToWrite(const LessonRecord& record, const std::vector<int>& positions)
{
    // In a record of 5 positions, {3, 1, 3, -1} gives 1, 3.
    std::vector<int> chosen;
    for (const int i : positions) {
        if (i >= 0 && i < record.size())
            chosen.push_back(i);
    }
    // Sorting must come first: unique removes only equal neighbours.
    std::sort(chosen.begin(), chosen.end());
    chosen.erase(std::unique(chosen.begin(), chosen.end()), chosen.end());
    // Also reached when none of the given indices lies in the record, so a stale selection writes
    // everything.
    if (chosen.empty()) {
        for (int i = 0; i < record.size(); ++i)
            chosen.push_back(i);
    }
    return chosen;
}

// The fields of every vertex line of the chosen positions: number, operation, label, x, y, z.
template <class Line>
void ForEachVertexLine(const LessonRecord& record, const std::vector<int>& positions, const LineTexts& texts,
                       Line&& line)
{
    // The indices must lie in the record, which PositionsToWrite ensures. A position without
    // vertices produces no line.
    for (const int i : positions) {
        const RecordedPosition& position = record.at(i);
        const std::u16string number = rt::DecimalText(position.number);
        const std::u16string operation = texts.operation(position);
        for (int v = 0; v < position.vertexCount; ++v) {
            const Vertex& at = position.vertices[static_cast<size_t>(v)];
            line(TextRow{number, operation, VertexName(v), texts.number(at.x, texts.decimals),
                         texts.number(at.y, texts.decimals), texts.number(at.z, texts.decimals)});
        }
    }
}

// Quotes only where a comma, quote or line break demands it, and doubles inner quotes: a"b becomes
// "a""b". Operation texts such as "( 0.8, 0.8, 0.8)" need this for their commas.
std::u16string CsvField(const std::u16string& field)
{
    if (field.find_first_of(u",\"\r\n") == std::u16string::npos)
        return field;
    std::u16string quoted = u"\"";
    for (const char16_t c : field) {
        quoted += c;
        if (c == u'"')
            quoted += u'"';
    }
    return quoted + u"\"";
}

std::u16string ClipboardText(const LessonRecord& record, const std::vector<int>& positions, const LineTexts& texts)
{
    std::u16string text = rt::Joined(kVertexLineHeader, u"\t") + u"\n";
    ForEachVertexLine(record, PositionsToWrite(record, positions), texts,
                      [&text](const TextRow& fields) { text += rt::Joined(fields, u"\t") + u"\n"; });
    return text;
}

// The note, when there is one, stands alone on the first line, so the header is then on the
// second. The header fields are joined unquoted because none contains a character that CsvField
// looks for.
std::u16string CsvText(const LessonRecord& record, const LineTexts& texts)
{
    constexpr std::u16string_view kLineEnd = u"\r\n";
    std::u16string text;
    if (const std::u16string note = DroppedNote(record); !note.empty())
        text = CsvField(note) + std::u16string(kLineEnd);
    text += rt::Joined(kVertexLineHeader, u",") + std::u16string(kLineEnd);
    // The empty list selects the whole record; unlike the clipboard, the CSV takes no selection.
    ForEachVertexLine(record, PositionsToWrite(record, {}), texts, [&text, kLineEnd](const TextRow& fields) {
        TextRow quoted;
        for (const std::u16string& field : fields)
            quoted.push_back(CsvField(field));
        text += rt::Joined(quoted, u",") + std::u16string(kLineEnd);
    });
    return text;
}

// The three bytes are U+FEFF in UTF-8 and must come before everything else, the note included.
std::string WithByteOrderMark(const std::u16string& text)
{
    return "\xEF\xBB\xBF" + rt::Utf8(text);
}

} // namespace

// Without a RecordNumbers this overload keeps the classic forms, so .5 stays ".5"; the one that
// takes it writes "0.5" or a rounded value.
std::u16string RecordClipboardText(const LessonRecord& record, const std::vector<int>& positions)
{
    return ClipboardText(record, positions, kStrTexts);
}

std::u16string RecordCsvText(const LessonRecord& record)
{
    return CsvText(record, kStrTexts);
}

std::string RecordCsvBytes(const LessonRecord& record)
{
    return WithByteOrderMark(RecordCsvText(record));
}

std::u16string RecordClipboardText(const LessonRecord& record, RecordNumbers numbers,
                                   const std::vector<int>& positions)
{
    return ClipboardText(record, positions, TextsOf(numbers));
}

std::u16string RecordCsvText(const LessonRecord& record, RecordNumbers numbers)
{
    return CsvText(record, TextsOf(numbers));
}

// Goes through the overload with numbers; leaving the argument out would still compile, but write
// the classic texts.
std::string RecordCsvBytes(const LessonRecord& record, RecordNumbers numbers)
{
    return WithByteOrderMark(RecordCsvText(record, numbers));
}
