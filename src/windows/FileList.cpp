// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/FileList.h"

#include <QDir>

// Lists the files of one folder. SetPath and SetPattern each store their half of the query and
// call Refresh, which empties the list and reads the folder again.
FileList::FileList(QWidget* parent) : ClickList(parent) {}

void FileList::SetPath(const QString& folder)
{
    path_ = QDir::cleanPath(QDir(folder).absolutePath());
    Refresh();
}

void FileList::SetPattern(const QString& pattern)
{
    pattern_ = pattern;
    Refresh();
}

void FileList::Refresh()
{
    ClearSelection();
    clear();
    // An empty path has to stop here, because QDir takes an empty path as the current directory.
    if (path_.isEmpty())
        return;
    // Name filters of QDir ignore case unless asked otherwise, so "TRI.USD" matches "*.usd".
    const QStringList names = QDir(path_).entryList(QStringList{pattern_}, QDir::Files,
                                                    QDir::Name | QDir::IgnoreCase);
    addItems(names);
}

QString FileList::fileName() const
{
    const int index = listIndex();
    return index >= 0 ? item(index)->text() : QString();
}
