/*
 * Sets only the dialog's title and keeps the main window's reference.
 */
#include "windows/frmHelp.h"

frmHelp::frmHelp(frmMain& main, QWidget* parent) : QDialog(parent), main_(main)
{
    setWindowTitle(QStringLiteral("使　い　方"));
}
