// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The folder list of the load and save dialogs: the path from the root down to the current
// folder, then the current folder's subfolders. Double-click or Enter on an entry opens it;
// every change of the current folder, by hand or from code, raises Change.
#include <QListWidget>
#include <QString>

class FolderList : public QListWidget {
    Q_OBJECT
public:
    explicit FolderList(QWidget* parent = nullptr);

    // The current folder, without a trailing separator except at the root.
    QString path() const { return path_; }
    // Makes folder the current one; raises rt::RuntimeError 76 when it is not a folder that can
    // be opened. Raises Change when the current folder changes.
    void SetPath(const QString& folder);
    // Reads the subfolders again.
    void Refresh();

    // The folder an entry stands for.
    QString FolderAt(int row) const;

signals:
    void Change();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Open(QListWidgetItem* item);

    QString path_;
};
