// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lesson record as the rows of the 記録 window's table: number, operation, one column per
// vertex, rounded to the lesson's decimals; the exact values as each row's tool tip. Follows the
// record live: new positions become rows within a twentieth of a second, in one go, so a long
// run is not slowed by repainting the table at every step.
#include <QAbstractTableModel>
#include <QTimer>

class LessonRecorder;
class SessionSignals;

class RecordTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    RecordTableModel(const LessonRecorder& lesson, SessionSignals& sessionSignals, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // Makes rows of the positions added since the last time at once.
    void Follow();

    static constexpr int kNumberColumn = 0;
    static constexpr int kOperationColumn = 1;
    static constexpr int kFirstVertexColumn = 2;

signals:
    // Rows were added at the end, or all were replaced: the newest row is worth showing.
    void newestChanged();

private:
    void PositionAdded();
    bool SameFirstRow() const;
    void LastPositionChanged();
    void Replaced();
    void DecimalsChanged();
    int VertexColumnsNeeded() const;

    const LessonRecorder& lesson_;
    int rows_ = 0;
    int vertexColumns_ = 0;
    int firstNumber_ = 0; // of the first row shown, to see the oldest positions go
    QTimer follow_;
};
