#pragma once
// Placeholder until the dialog is built.
#include <QDialog>

class frmMain;

class frmHelp : public QDialog {
    Q_OBJECT
public:
    explicit frmHelp(frmMain& main, QWidget* parent = nullptr);

private:
    frmMain& main_;
};
