// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 記録 window: the lesson record as a table of positions, following new steps live, every
// row one line high; the decimals of the coordinates; positions in colour; copy to the clipboard
// (the selected positions, or all when none is selected, under the CSV's header line) and save
// as CSV, in the table's decimals or, by choice (正確な値でコピー・保存), exact. Selecting rows
// (several with Ctrl and Shift) highlights those positions on the drawing area until the
// selection ends.
// Not modal: the pupil goes on working beside it. Its settings are not saved. It reads the
// session's lesson (core/actions/LessonRecorder.h) and follows it through SessionSignals.
#include <QDialog>

#include <functional>
#include <memory>
#include <vector>

class RecordTableModel;
struct RecordNumbers;
class Session;
class SessionSignals;
namespace Ui { class frmKiroku; }

class RecordWindow : public QDialog {
    Q_OBJECT
public:
    RecordWindow(Session& session, SessionSignals& sessionSignals, QWidget* parent = nullptr);
    ~RecordWindow() override;

    void CopyRecord();
    void OpenSave();
    void CloseWindow();

    // Asks where to save the CSV file; an empty path saves nothing. A standard file dialog by
    // default.
    using PathAsker = std::function<QString(QWidget& parent)>;
    void SetPathAsker(PathAsker asker) { askPath_ = std::move(asker); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    RecordNumbers Numbers() const;
    void SelectionChanged();
    // The record's indices of the selected rows, in order.
    std::vector<int> SelectedPositions() const;
    void KeepRowHeight();
    void SetColoured(bool coloured);
    void ShowNewest();
    void FitColumns();

    Session& session_;
    std::unique_ptr<Ui::frmKiroku> ui_;
    RecordTableModel* model_ = nullptr;
    PathAsker askPath_;
};

// Shows the 記録 window beside the main window, making it at the first call; the lesson's
// commands of the main window (undo, redo, 記録…, 軌跡を再描画) work in it too.
void ShowRecordWindow(std::unique_ptr<RecordWindow>& window, Session& session, SessionSignals& sessionSignals, QWidget& main);
