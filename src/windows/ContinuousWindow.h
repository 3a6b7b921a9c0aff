// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The continuous-transformation dialog (定数設定): every parameter of the four transformations,
// the number of passes and the command string, filled afresh from the state at each opening;
// 実行 copies the fields into the state (giving the focus to the command field), replays the
// command string and prints one report line per upper-case command letter. Discarded when closed.
#include "windows/RunLatch.h"

#include <QDialog>
#include <memory>

struct ContinuousFields;
class MainView;
class QLabel;
class QLineEdit;
namespace Ui { class frmSettei; }

class ContinuousWindow : public QDialog {
    Q_OBJECT
public:
    explicit ContinuousWindow(MainView& view, QWidget* parent = nullptr);
    ~ContinuousWindow() override;

    // The showing runs the load handler (once: the dialog is discarded when closed).
    void setVisible(bool visible) override;

    // The coordinate labels "ｘ", "ｙ", "ｚ" beside the number fields, index 0 to 11.
    QLabel* CoordinateLabel(int index) const;
    // True while 実行 is running.
    bool running() const { return run_.running(); }

    // 実行 (cmdOK); a press during its own run is ignored.
    void Execute();
    void CloseWindow();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FirstShowing();
    // The fifteen fields as typed, and back.
    ContinuousFields TypedFields() const;
    void ShowFields(const ContinuousFields& fields);
    void AppendCommand(char16_t letter);

    MainView& view_;
    std::unique_ptr<Ui::frmSettei> ui_;
    bool loaded_ = false;
    RunLatch run_;
};
