#include "windows/frmSettei.h"

frmSettei::frmSettei(frmMain& main, QWidget* parent) : QDialog(parent), main_(main)
{
    setWindowTitle(QStringLiteral("定数設定"));
}
