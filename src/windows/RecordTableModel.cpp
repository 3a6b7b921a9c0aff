// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/RecordTableModel.h"

#include "core/actions/LessonRecorder.h"
#include "core/model/RecordTexts.h"
#include "platform/core/QtText.h"
#include "windows/SessionSignals.h"

#include <algorithm>

RecordTableModel::RecordTableModel(const LessonRecorder& lesson, SessionSignals& sessionSignals, QObject* parent)
    : QAbstractTableModel(parent), lesson_(lesson)
{
    rows_ = lesson_.record().size();
    vertexColumns_ = VertexColumnsNeeded();
    firstNumber_ = rows_ > 0 ? lesson_.record().at(0).number : 0;
    follow_.setSingleShot(true);
    follow_.setInterval(50);
    connect(&follow_, &QTimer::timeout, this, &RecordTableModel::Follow);
    connect(&sessionSignals, &SessionSignals::positionAdded, this, &RecordTableModel::PositionAdded);
    connect(&sessionSignals, &SessionSignals::lastPositionChanged, this, &RecordTableModel::LastPositionChanged);
    connect(&sessionSignals, &SessionSignals::recordReplaced, this, &RecordTableModel::Replaced);
    connect(&sessionSignals, &SessionSignals::decimalsChanged, this, &RecordTableModel::DecimalsChanged);
}

int RecordTableModel::VertexColumnsNeeded() const
{
    const LessonRecord& record = lesson_.record();
    int columns = 0;
    for (int i = 0; i < record.size(); ++i)
        columns = std::max(columns, record.at(i).vertexCount);
    return columns;
}

int RecordTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : rows_;
}

int RecordTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kFirstVertexColumn + vertexColumns_;
}

QVariant RecordTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rows_ || index.row() >= lesson_.record().size())
        return {};
    const RecordedPosition& position = lesson_.record().at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        if (index.column() == kNumberColumn)
            return QString::number(position.number);
        if (index.column() == kOperationColumn)
            return ToQString(TableOperationText(position));
        return ToQString(VertexCellText(position, index.column() - kFirstVertexColumn, lesson_.decimals()));
    case Qt::ToolTipRole:
        return ToQString(RecordRowToolTip(position));
    case Qt::TextAlignmentRole:
        if (index.column() == kNumberColumn)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    default:
        return {};
    }
}

QVariant RecordTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (section == kNumberColumn)
        return QStringLiteral("番号");
    if (section == kOperationColumn)
        return QStringLiteral("操作");
    return ToQString(VertexName(section - kFirstVertexColumn));
}

void RecordTableModel::DecimalsChanged()
{
    if (rows_ > 0 && vertexColumns_ > 0)
        emit dataChanged(index(0, kFirstVertexColumn), index(rows_ - 1, columnCount() - 1), {Qt::DisplayRole});
}

void RecordTableModel::PositionAdded()
{
    if (!SameFirstRow())
        Replaced(); // the oldest positions went: the rows shown would no longer be theirs
    else if (!follow_.isActive())
        follow_.start();
}

bool RecordTableModel::SameFirstRow() const
{
    const LessonRecord& record = lesson_.record();
    return rows_ == 0 || (record.size() >= rows_ && record.at(0).number == firstNumber_);
}

void RecordTableModel::Follow()
{
    follow_.stop();
    const LessonRecord& record = lesson_.record();
    if (!SameFirstRow()) {
        // The oldest positions went: everything moved up.
        Replaced();
        return;
    }
    if (record.size() == rows_)
        return;
    int needed = vertexColumns_;
    for (int i = rows_; i < record.size(); ++i)
        needed = std::max(needed, record.at(i).vertexCount);
    if (needed > vertexColumns_) {
        beginInsertColumns({}, kFirstVertexColumn + vertexColumns_, kFirstVertexColumn + needed - 1);
        vertexColumns_ = needed;
        endInsertColumns();
    }
    beginInsertRows({}, rows_, record.size() - 1);
    rows_ = record.size();
    firstNumber_ = record.at(0).number;
    endInsertRows();
    emit newestChanged();
}

void RecordTableModel::LastPositionChanged()
{
    // A row still to come shows its report when it comes.
    if (rows_ > 0 && rows_ == lesson_.record().size() && SameFirstRow())
        emit dataChanged(index(rows_ - 1, kOperationColumn), index(rows_ - 1, kOperationColumn), {Qt::DisplayRole});
}

void RecordTableModel::Replaced()
{
    follow_.stop();
    beginResetModel();
    rows_ = lesson_.record().size();
    vertexColumns_ = VertexColumnsNeeded();
    firstNumber_ = rows_ > 0 ? lesson_.record().at(0).number : 0;
    endResetModel();
    emit newestChanged();
}
