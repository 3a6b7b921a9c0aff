#include "windows/frmEdit.h"

frmEdit::frmEdit(frmMain& main, QWidget* parent) : QDialog(parent), main_(main)
{
    setWindowTitle(QStringLiteral("頂点の座標"));
}
