#pragma once
// Placeholder until the dialog is built.
#include <QDialog>

class frmMain;

class frmScale : public QDialog {
    Q_OBJECT
public:
    explicit frmScale(frmMain& main, QWidget* parent = nullptr);

private:
    frmMain& main_;
};
