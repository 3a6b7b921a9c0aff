#include "windows/frmScale.h"

frmScale::frmScale(frmMain& main, QWidget* parent) : QDialog(parent), main_(main)
{
    setWindowTitle(QStringLiteral("拡大・縮小"));
}
