// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/NoSettings.h"

#include <QSettings>

void KeepNoSettings()
{
    // Below a device, not a folder: no settings file can be made there, nor a folder for one,
    // and none is read.
    const QString nowhere = QStringLiteral("/dev/null");
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        QSettings::setPath(format, QSettings::UserScope, nowhere);
        QSettings::setPath(format, QSettings::SystemScope, nowhere);
    }
}
