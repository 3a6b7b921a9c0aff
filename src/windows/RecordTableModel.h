#pragma once
// The lesson record as the rows of the 記録 window's table: number, operation, one column per
// vertex, rounded to the lesson's decimals; the exact values as each row's tool tip. Follows the
// record live.
#include <QAbstractTableModel>

class LessonRecorder;

class RecordTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit RecordTableModel(LessonRecorder& lesson, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    static constexpr int kNumberColumn = 0;
    static constexpr int kOperationColumn = 1;
    static constexpr int kFirstVertexColumn = 2;

signals:
    // Rows were added at the end, or all were replaced: the newest row is worth showing.
    void newestChanged();

private:
    void PositionAdded();
    void LastPositionChanged();
    void Replaced();
    void DecimalsChanged();
    int VertexColumnsNeeded() const;

    LessonRecorder& lesson_;
    int rows_ = 0;
    int vertexColumns_ = 0;
};
