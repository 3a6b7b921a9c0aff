#pragma once
// The load dialog (読み込み): picks a figure file through the drive, folder and file lists and
// hands its full path to the main window in loadPath (empty when left without a name).
// Discarded when closed.
#include <QDialog>
#include <memory>

class FilePicker;
class frmMain;
namespace Ui { class frmLoad; }

class frmLoad : public QDialog {
    Q_OBJECT
public:
    explicit frmLoad(frmMain& main, QWidget* parent = nullptr);
    ~frmLoad() override;

    FilePicker& picker() { return *picker_; }

    void cmdOK_Click();
    void cmdCancel_Click();

public slots:
    // Closing the window by other means than its buttons counts as キャンセル.
    void reject() override;

private:
    frmMain& main_;
    std::unique_ptr<Ui::frmLoad> ui_;
    FilePicker* picker_ = nullptr;
};
