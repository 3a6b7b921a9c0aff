// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The save dialog (保　存): picks the folder and name through the drive, folder and file lists
// and writes the current figure there, asking before it replaces a file. Discarded when closed.
#include "core/actions/FileRuns.h"

#include <QDialog>
#include <cstdint>
#include <memory>

class FilePicker;
class MainView;
namespace Ui { class frmSave; }

class SaveWindow : public QDialog {
    Q_OBJECT
public:
    explicit SaveWindow(MainView& view, QWidget* parent = nullptr);
    ~SaveWindow() override;

    FilePicker& picker() { return *picker_; }

    // The results of the core's SaveFigure.
    static constexpr int16_t kSaveDone = ::kSaveDone;
    static constexpr int16_t kSaveWritten = ::kSaveWritten;
    static constexpr int16_t kSaveKeepOpen = ::kSaveKeepOpen;
    // Writes the figure under the typed name: 0 nothing (more) to do, 1 written, 2 the user
    // declined to overwrite. Every failure has been reported when it returns.
    int16_t SaveFigure();

    void Confirm();
    void Cancel();

private:
    MainView& view_;
    std::unique_ptr<Ui::frmSave> ui_;
    FilePicker* picker_ = nullptr;
};
