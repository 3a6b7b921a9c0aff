#pragma once
// Placeholder until the dialog is built.
#include <QDialog>

class frmMain;

class frmIdou : public QDialog {
    Q_OBJECT
public:
    explicit frmIdou(frmMain& main, QWidget* parent = nullptr);

private:
    frmMain& main_;
};
