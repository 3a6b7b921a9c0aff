// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The load dialog (読み込み): picks a figure file through the drive, folder and file lists; after
// exec() chosenPath() is its full path, empty when the dialog was left without a name.
// Discarded when closed.
#include <QDialog>
#include <QString>
#include <memory>

class FilePicker;
class MainView;
namespace Ui { class frmLoad; }

class LoadWindow : public QDialog {
    Q_OBJECT
public:
    explicit LoadWindow(MainView& view, QWidget* parent = nullptr);
    ~LoadWindow() override;

    FilePicker& picker() { return *picker_; }
    // The full path chosen by OK; empty after キャンセル or an OK without a name.
    const QString& chosenPath() const { return chosenPath_; }

    void Confirm();
    void Cancel();

public slots:
    // Closing the window by other means than its buttons counts as キャンセル.
    void reject() override;

private:
    MainView& view_;
    std::unique_ptr<Ui::frmLoad> ui_;
    FilePicker* picker_ = nullptr;
    QString chosenPath_;
};
