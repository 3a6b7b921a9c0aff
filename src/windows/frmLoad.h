#pragma once
// Placeholder until the dialog is built.
#include <QDialog>

class frmMain;

class frmLoad : public QDialog {
    Q_OBJECT
public:
    explicit frmLoad(frmMain& main, QWidget* parent = nullptr);

private:
    frmMain& main_;
};
