/*
 * Titles the dialog and keeps a reference to the main window.
 */
#include "windows/frmIdou.h"

frmIdou::frmIdou(frmMain& main, QWidget* parent) : QDialog(parent), main_(main)
{
    setWindowTitle(QStringLiteral("平行移動"));
}
