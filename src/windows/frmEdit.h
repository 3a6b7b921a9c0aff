#pragma once
// Placeholder until the dialog is built.
#include <QDialog>

class frmMain;

class frmEdit : public QDialog {
    Q_OBJECT
public:
    explicit frmEdit(frmMain& main, QWidget* parent = nullptr);

private:
    frmMain& main_;
};
