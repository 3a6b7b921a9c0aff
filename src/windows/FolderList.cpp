// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/FolderList.h"

#include "core/runtime/RuntimeError.h"

#include <QKeyEvent>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStyle>

namespace {

// Shows the chain of folders from the root to path_ and then its subfolders, each row keeping its
// full path under kFolderRole. SetPath checks a folder, stores it, rebuilds the rows through
// Refresh and then emits Change if the path differs. Double-click and Enter go through Open, which
// answers an error of SetPath with a beep and a rebuild.
constexpr int kFolderRole = Qt::UserRole;
const QString kIndent = QStringLiteral("  ");

QString Clean(const QString& folder)
{
    return QDir::cleanPath(QDir(folder).absolutePath());
}

bool CanOpen(const QString& folder)
{
    const QFileInfo info(folder);
    return info.isDir() && info.isReadable() && info.isExecutable();
}

// The folders from the root down to folder, folder included.
QStringList Ancestry(const QString& folder)
{
    // Climbs from folder and puts each parent in front: /a/b gives /, /a, /a/b. The climb ends
    // early when cdUp fails.
    QStringList chain;
    QDir dir(folder);
    for (;;) {
        chain.prepend(dir.absolutePath());
        if (dir.isRoot() || !dir.cdUp())
            break;
    }
    return chain;
}

QString NameOf(const QString& folder)
{
    // A root has no file name, so its whole path is shown: /a/b gives b, but / gives /.
    const QString name = QFileInfo(folder).fileName();
    return name.isEmpty() ? folder : name;
}

} // namespace

FolderList::FolderList(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Only a double-click opens a folder, also under styles that activate items on one click.
    connect(this, &QListWidget::itemDoubleClicked, this, &FolderList::Open);
}

void FolderList::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentItem()) {
        Open(currentItem());
        // The key is not passed on, so it cannot press a default button of the dialog.
        return;
    }
    QListWidget::keyPressEvent(event);
}

void FolderList::SetPath(const QString& folder)
{
    const QString clean = Clean(folder);
    // Checked before anything changes, so a failure leaves the former folder and its rows.
    if (!CanOpen(clean))
        throw rt::RuntimeError(rt::ErrPathNotFound);
    // Compared before path_ is overwritten. The same folder still gets fresh rows but raises no
    // Change.
    const bool changed = clean != path_;
    path_ = clean;
    Refresh();
    if (changed)
        emit Change();
}

void FolderList::Refresh()
{
    clear();
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
    const QStringList chain = Ancestry(path_);
    int depth = 0;
    for (const QString& folder : chain) {
        auto* item = new QListWidgetItem(open, kIndent.repeated(depth) + NameOf(folder), this);
        item->setData(kFolderRole, folder);
        ++depth;
    }
    // Taken before the subfolders are added, when the last row is the current folder. For /a/b the
    // chain fills rows 0 to 2, current is 2 and the subfolders follow from row 3.
    const int current = count() - 1;
    const QDir dir(path_);
    const QStringList subfolders =
        dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& name : subfolders) {
        auto* item = new QListWidgetItem(closed, kIndent.repeated(depth) + name, this);
        item->setData(kFolderRole, dir.absoluteFilePath(name));
    }
    setCurrentRow(current);
}

QString FolderList::FolderAt(int row) const
{
    const QListWidgetItem* entry = item(row);
    // A row out of range has no item and gives an empty string.
    return entry ? entry->data(kFolderRole).toString() : QString();
}

void FolderList::Open(QListWidgetItem* item)
{
    // Copied first, because the clear in Refresh deletes item while SetPath is still running.
    const QString folder = item->data(kFolderRole).toString();
    try {
        SetPath(folder);
    } catch (const rt::RuntimeError&) {
        // A folder that has gone or cannot be entered: the list shows what is there now.
        QApplication::beep();
        Refresh();
    }
}
