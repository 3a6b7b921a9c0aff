// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help window (使い方): one read-only text box with the three help texts and a button for
// each; 閉じる only hides it, so the next opening shows the same place, size and text.
#include "windows/KeptDialog.h"
#include <memory>
#include <string_view>

class MainView;
namespace Ui { class frmHelp; }

class HelpWindow : public KeptDialog {
    Q_OBJECT
public:
    explicit HelpWindow(MainView& view, QWidget* parent = nullptr);
    ~HelpWindow() override;


    // The text shown, as it was read (lines ended by CR LF).
    const QString& helpText() const { return text_; }

    void ShowUsage();
    void ShowLearning();
    void ShowEditing();
    void CloseWindow();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FirstShowing() override;
    void ShowHelpText(std::u16string_view fileName);

    MainView& view_;
    std::unique_ptr<Ui::frmHelp> ui_;
    QString text_;
};
