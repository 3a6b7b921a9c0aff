#pragma once
// Placeholder until the dialog is built.
#include <QDialog>

class frmMain;

class frmSettei : public QDialog {
    Q_OBJECT
public:
    explicit frmSettei(frmMain& main, QWidget* parent = nullptr);

private:
    frmMain& main_;
};
