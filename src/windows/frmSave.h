#pragma once
// Placeholder until the dialog is built.
#include <QDialog>

class frmMain;

class frmSave : public QDialog {
    Q_OBJECT
public:
    explicit frmSave(frmMain& main, QWidget* parent = nullptr);

private:
    frmMain& main_;
};
