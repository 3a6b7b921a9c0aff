// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/LessonRecord.h"

#include "core/runtime/BasicNumbers.h"
#include "platform/core/QtText.h"

#include <algorithm>
#include <cmath>
#include <cstring>

// ---- Positions --------------------------------------------------------------------------------

RecordedPosition PositionOf(const FigureStore& figure)
{
    RecordedPosition position;
    position.vertexCount = std::clamp<int>(figure.vertexCount, 0, kMaxVertices);
    int used = position.vertexCount;
    for (const QChar c : figure.wire) {
        if (c.unicode() >= u'A' && c.unicode() <= u'Z')
            used = std::max(used, c.unicode() - u'A' + 1);
    }
    position.vertices.assign(figure.vertices.begin(), figure.vertices.begin() + used);
    position.wire = figure.wire;
    return position;
}

bool SameDrawing(const RecordedPosition& a, const RecordedPosition& b)
{
    return a.vertexCount == b.vertexCount && a.wire == b.wire && a.vertices.size() == b.vertices.size() &&
           (a.vertices.empty() || std::memcmp(a.vertices.data(), b.vertices.data(), a.vertices.size() * sizeof(Vertex)) == 0);
}

size_t BytesOf(const RecordedPosition& position)
{
    size_t bytes = sizeof(RecordedPosition) + position.vertices.capacity() * sizeof(Vertex);
    for (const QString& line : position.report)
        bytes += sizeof(QString) + static_cast<size_t>(line.size()) * sizeof(QChar);
    // The wire is shared with the figure and the neighbouring positions; counted once here all
    // the same, as an upper bound.
    return bytes + static_cast<size_t>(position.wire.size()) * sizeof(QChar);
}

// ---- The record -------------------------------------------------------------------------------

const RecordedPosition& LessonRecord::at(int i) const
{
    const auto index = static_cast<size_t>(i);
    if (index == count_ && open_)
        return *open_;
    return storage_->positions[index];
}

void LessonRecord::Own()
{
    // Another copy may have appended beyond this one's end; it must keep what it appended.
    if (storage_.use_count() > 1 && storage_->positions.size() > count_) {
        auto own = std::make_shared<Storage>();
        own->positions.assign(storage_->positions.begin(),
                              storage_->positions.begin() + static_cast<std::ptrdiff_t>(count_));
        storage_ = std::move(own);
    } else {
        storage_->positions.resize(count_);
    }
}

void LessonRecord::Push(RecordedPosition position)
{
    Own();
    if (count_ >= static_cast<size_t>(kMostPositions))
        DropOldestHalf();
    bytes_ += BytesOf(position);
    storage_->positions.push_back(std::move(position));
    ++count_;
}

void LessonRecord::DropOldestHalf()
{
    auto kept = std::make_shared<Storage>();
    const auto from = static_cast<std::ptrdiff_t>(count_ / 2);
    kept->positions.assign(storage_->positions.begin() + from,
                           storage_->positions.begin() + static_cast<std::ptrdiff_t>(count_));
    storage_ = std::move(kept);
    count_ = storage_->positions.size();
    bytes_ = 0;
    for (const RecordedPosition& position : storage_->positions)
        bytes_ += BytesOf(position);
}

void LessonRecord::Append(RecordedPosition position)
{
    position.number = isEmpty() ? 1 : last().number + 1;
    Seal();
    open_ = std::move(position);
}

void LessonRecord::AddReport(const QString& line)
{
    if (open_)
        open_->report.append(line);
}

void LessonRecord::Seal()
{
    if (!open_)
        return;
    RecordedPosition position = std::move(*open_);
    open_.reset();
    Push(std::move(position));
}

bool LessonRecord::IsPrefixOf(const LessonRecord& later) const
{
    return storage_ == later.storage_ && count_ <= later.count_;
}

bool LessonRecord::BeginsWith(const LessonRecord& other) const
{
    if (other.count_ > count_)
        return false;
    if (storage_ == other.storage_)
        return true;
    for (size_t i = 0; i < other.count_; ++i) {
        const RecordedPosition& a = storage_->positions[i];
        const RecordedPosition& b = other.storage_->positions[i];
        if (a.number != b.number || a.action != b.action || a.kind != b.kind || a.report != b.report ||
            !SameDrawing(a, b))
            return false;
    }
    return true;
}

LessonRecord LessonRecord::Prefix(int count) const
{
    LessonRecord prefix;
    prefix.storage_ = storage_;
    prefix.count_ = std::min(count_, static_cast<size_t>(std::max(count, 0)));
    for (size_t i = 0; i < prefix.count_; ++i)
        prefix.bytes_ += BytesOf(storage_->positions[i]);
    return prefix;
}

// ---- Texts ------------------------------------------------------------------------------------

namespace {

const QString kIdeographicSpace = QStringLiteral("\u3000");

// The Str text without its leading blank.
QString StrTrimmed(float value)
{
    return ToQString(rt::Str(value)).trimmed();
}

QString Superscript(int n)
{
    static const char16_t kDigits[] = u"⁰¹²³⁴⁵⁶⁷⁸⁹";
    QString digits;
    for (const QChar c : QString::number(n))
        digits += QChar(kDigits[c.unicode() - u'0']);
    return QStringLiteral("⁽") + digits + QStringLiteral("⁾");
}

// The decimal digits of a Str text and where its point stands: value = 0.d1d2... x 10^point.
struct Decimal {
    bool negative = false;
    std::vector<int> digits;
    int point = 0; // digits before the decimal point (may be negative or beyond the digits)
};

std::optional<Decimal> ParseStr(const QString& text)
{
    Decimal d;
    qsizetype i = 0;
    if (i < text.size() && text.at(i) == QLatin1Char('-')) {
        d.negative = true;
        ++i;
    }
    bool seenPoint = false;
    int beforePoint = 0;
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isDigit()) {
            d.digits.push_back(c.unicode() - u'0');
            if (!seenPoint)
                ++beforePoint;
        } else if (c == QLatin1Char('.') && !seenPoint) {
            seenPoint = true;
        } else {
            break;
        }
    }
    int exponent = 0;
    if (i < text.size() && (text.at(i) == QLatin1Char('E') || text.at(i) == QLatin1Char('D'))) {
        bool ok = false;
        exponent = text.mid(i + 1).toInt(&ok);
        if (!ok)
            return std::nullopt;
        i = text.size();
    }
    if (i != text.size() || d.digits.empty())
        return std::nullopt;
    d.point = beforePoint + exponent;
    return d;
}

} // namespace

QString PrimedName(int vertex, int number)
{
    const QString name = VertexName(vertex);
    switch (number) {
    case 1: return name;
    case 2: return name + QStringLiteral("′");
    case 3: return name + QStringLiteral("″");
    case 4: return name + QStringLiteral("‴");
    default: return number >= 5 ? name + Superscript(number - 1) : name;
    }
}

QString RoundedNumber(float value, int decimals)
{
    decimals = std::clamp(decimals, kFewestDecimals, kMostDecimals);
    const QString exact = StrTrimmed(value);
    const std::optional<Decimal> parsed = std::isfinite(value) ? ParseStr(exact) : std::nullopt;
    if (!parsed)
        return exact;
    const Decimal& d = *parsed;
    // The digits of |value| x 10^decimals before its point, then the first digit after it.
    const int kept = d.point + decimals;
    std::vector<int> whole;
    int next = 0;
    if (kept >= 0) {
        for (int k = 0; k < kept; ++k)
            whole.push_back(k < static_cast<int>(d.digits.size()) ? d.digits[static_cast<size_t>(k)] : 0);
        next = kept < static_cast<int>(d.digits.size()) ? d.digits[static_cast<size_t>(kept)] : 0;
    }
    if (next >= 5) {
        int k = static_cast<int>(whole.size()) - 1;
        for (; k >= 0 && whole[static_cast<size_t>(k)] == 9; --k)
            whole[static_cast<size_t>(k)] = 0;
        if (k >= 0)
            ++whole[static_cast<size_t>(k)];
        else
            whole.insert(whole.begin(), 1);
    }
    while (whole.size() < static_cast<size_t>(decimals) + 1)
        whole.insert(whole.begin(), 0);
    while (whole.size() > static_cast<size_t>(decimals) + 1 && whole.front() == 0)
        whole.erase(whole.begin());
    const bool zero = std::all_of(whole.begin(), whole.end(), [](int digit) { return digit == 0; });
    QString text = d.negative && !zero ? QStringLiteral("-") : QString();
    const size_t pointAt = whole.size() - static_cast<size_t>(decimals);
    for (size_t k = 0; k < whole.size(); ++k) {
        if (k == pointAt)
            text += QLatin1Char('.');
        text += QLatin1Char(static_cast<char>('0' + whole[k]));
    }
    return text;
}

QString OperationText(const RecordedPosition& position)
{
    if (!position.report.isEmpty())
        return position.report.join(kIdeographicSpace);
    switch (position.kind) {
    case PositionKind::Step: return QString();
    case PositionKind::Load: return QStringLiteral("読み込み");
    case PositionKind::Display: return QStringLiteral("表示");
    case PositionKind::Edit: return QStringLiteral("編集");
    case PositionKind::Reset: return QStringLiteral("ﾘｾｯﾄ");
    case PositionKind::Continuous: return QStringLiteral("連続変形");
    }
    return QString();
}

QStringList RecordTableHeader(const LessonRecord& record)
{
    int vertices = 0;
    for (int i = 0; i < record.size(); ++i)
        vertices = std::max(vertices, record.at(i).vertexCount);
    QStringList header{QStringLiteral("番号"), QStringLiteral("操作")};
    for (int v = 0; v < vertices; ++v)
        header.append(VertexName(v));
    return header;
}

QString VertexCellText(const RecordedPosition& position, int vertex, int decimals)
{
    static const QString kSeparator = QStringLiteral(", ");
    if (vertex < 0 || vertex >= position.vertexCount)
        return QString();
    const Vertex& at = position.vertices[static_cast<size_t>(vertex)];
    return PrimedName(vertex, position.number) + QLatin1Char('(') + RoundedNumber(at.x, decimals) + kSeparator +
           RoundedNumber(at.y, decimals) + kSeparator + RoundedNumber(at.z, decimals) + QLatin1Char(')');
}

QStringList RecordTableRow(const RecordedPosition& position, int decimals)
{
    QStringList row{QString::number(position.number), OperationText(position)};
    for (int v = 0; v < position.vertexCount; ++v)
        row.append(VertexCellText(position, v, decimals));
    return row;
}

QList<QStringList> RecordTableRows(const LessonRecord& record, int decimals)
{
    QList<QStringList> rows;
    rows.reserve(record.size());
    for (int i = 0; i < record.size(); ++i)
        rows.append(RecordTableRow(record.at(i), decimals));
    return rows;
}

QString RecordRowToolTip(const RecordedPosition& position)
{
    QStringList lines;
    for (int v = 0; v < position.vertexCount; ++v) {
        const Vertex& at = position.vertices[static_cast<size_t>(v)];
        lines.append(PrimedName(v, position.number) + QLatin1Char('(') + ToQString(rt::Str(at.x)) + QLatin1Char(',') +
                     ToQString(rt::Str(at.y)) + QLatin1Char(',') + ToQString(rt::Str(at.z)) + QLatin1Char(')'));
    }
    return lines.join(QLatin1Char('\n'));
}

namespace {

// The fields of every vertex line: number, operation, label, x, y, z.
template <class Line>
void ForEachVertexLine(const LessonRecord& record, Line&& line)
{
    for (int i = 0; i < record.size(); ++i) {
        const RecordedPosition& position = record.at(i);
        const QString number = QString::number(position.number);
        const QString operation = OperationText(position);
        for (int v = 0; v < position.vertexCount; ++v) {
            const Vertex& at = position.vertices[static_cast<size_t>(v)];
            line(QStringList{number, operation, VertexName(v), StrTrimmed(at.x), StrTrimmed(at.y), StrTrimmed(at.z)});
        }
    }
}

QString CsvField(const QString& field)
{
    static const QString kNeedQuotes = QStringLiteral(",\"\r\n");
    const bool quote = std::any_of(field.begin(), field.end(), [](QChar c) { return kNeedQuotes.contains(c); });
    if (!quote)
        return field;
    QString quoted = field;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

} // namespace

QString RecordClipboardText(const LessonRecord& record)
{
    QString text;
    ForEachVertexLine(record, [&text](const QStringList& fields) { text += fields.join(QLatin1Char('\t')) + QLatin1Char('\n'); });
    return text;
}

QString RecordCsvText(const LessonRecord& record)
{
    static const QString kLineEnd = QStringLiteral("\r\n");
    QString text = QStringLiteral("番号,操作,頂点,x,y,z") + kLineEnd;
    ForEachVertexLine(record, [&text](const QStringList& fields) {
        QStringList quoted;
        for (const QString& field : fields)
            quoted.append(CsvField(field));
        text += quoted.join(QLatin1Char(',')) + kLineEnd;
    });
    return text;
}

QByteArray RecordCsvBytes(const LessonRecord& record)
{
    return QByteArrayLiteral("\xEF\xBB\xBF") + RecordCsvText(record).toUtf8();
}
