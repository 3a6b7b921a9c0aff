#include "windows/frmLoad.h"

frmLoad::frmLoad(frmMain& main, QWidget* parent) : QDialog(parent), main_(main)
{
    setWindowTitle(QStringLiteral("読み込み"));
}
