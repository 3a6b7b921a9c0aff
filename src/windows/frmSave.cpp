#include "windows/frmSave.h"

frmSave::frmSave(frmMain& main, QWidget* parent) : QDialog(parent), main_(main)
{
    setWindowTitle(QStringLiteral("保　存"));
}
