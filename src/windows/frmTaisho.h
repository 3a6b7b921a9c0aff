#pragma once
// Placeholder until the dialog is built.
#include <QDialog>

class frmMain;

class frmTaisho : public QDialog {
    Q_OBJECT
public:
    explicit frmTaisho(frmMain& main, QWidget* parent = nullptr);

private:
    frmMain& main_;
};
