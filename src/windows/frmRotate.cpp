#include "windows/frmRotate.h"

frmRotate::frmRotate(frmMain& main, QWidget* parent) : QDialog(parent), main_(main)
{
    setWindowTitle(QStringLiteral("回転移動"));
}
