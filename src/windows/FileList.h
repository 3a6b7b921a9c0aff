// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The file list of the load and save dialogs: the files of one folder whose names match a
// pattern, without regard to case, sorted by name.
#include "windows/ClickList.h"

#include <QString>

class FileList : public ClickList {
    Q_OBJECT
public:
    explicit FileList(QWidget* parent = nullptr);

    QString path() const { return path_; }
    // Shows the files of folder (none when it cannot be read).
    void SetPath(const QString& folder);
    QString pattern() const { return pattern_; }
    void SetPattern(const QString& pattern);
    // Reads the folder again; nothing is selected afterwards.
    void Refresh();
    // Name of the selected file; empty when none is selected.
    QString fileName() const;

private:
    QString path_;
    QString pattern_ = QStringLiteral("*.*");
};
