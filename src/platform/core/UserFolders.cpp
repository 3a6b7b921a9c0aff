// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/UserFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <unistd.h>

namespace rt {

bool FolderTakesNewFiles(const QString& folder)
{
    // access() asks the kernel, which knows read-only mounts as well as permissions.
    return QFileInfo(folder).isDir() && ::access(QFile::encodeName(folder).constData(), W_OK | X_OK) == 0;
}

QString DocumentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return QDir::cleanPath(documents);
    return QDir::homePath();
}

QString FileDialogFolder(const QString& programFolder)
{
    return FolderTakesNewFiles(programFolder) ? programFolder : DocumentsFolder();
}

} // namespace rt
