// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the file dialogs open: the program folder while the user can save there (as when the
// program runs from its build folder), else the user's own documents folder (an installed
// program's folder is read-only for pupils).
#include <QString>

namespace rt {

// Whether the current user may make a new file in folder (false when it is missing).
bool FolderTakesNewFiles(const QString& folder);

// The user's documents folder as the desktop names it ("ドキュメント", "Documents", ...) when it
// exists, else the home folder.
QString DocumentsFolder();

// programFolder when it takes new files, else DocumentsFolder().
QString FileDialogFolder(const QString& programFolder);

} // namespace rt
