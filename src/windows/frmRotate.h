#pragma once
// Placeholder until the dialog is built.
#include <QDialog>

class frmMain;

class frmRotate : public QDialog {
    Q_OBJECT
public:
    explicit frmRotate(frmMain& main, QWidget* parent = nullptr);

private:
    frmMain& main_;
};
