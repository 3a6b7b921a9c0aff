/*
 * Builds a dialog that so far has only its window title and a reference to the main window.
 */
#include "windows/frmTaisho.h"

frmTaisho::frmTaisho(frmMain& main, QWidget* parent) : QDialog(parent), main_(main)
{
    setWindowTitle(QStringLiteral("対称移動"));
}
