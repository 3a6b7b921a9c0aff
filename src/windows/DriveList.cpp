// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/DriveList.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>
#include <algorithm>

namespace {

// File systems that hold no folders of the user's: kernel interfaces, memory-only scratch
// areas, container plumbing and read-only program images.
const char* const kSystemFileSystems[] = {
    "proc",    "sysfs",     "devtmpfs",    "devpts",  "tmpfs",    "securityfs", "cgroup",
    "cgroup2", "pstore",    "debugfs",     "tracefs", "mqueue",   "hugetlbfs",  "fusectl",
    "configfs", "binfmt_misc", "autofs",   "bpf",     "nsfs",     "ramfs",      "squashfs",
    "efivarfs", "rpc_pipefs", "nfsd",      "selinuxfs", "overlay", "fuse.portal", "fuse.gvfsd-fuse",
};

// Folders under which system mounts live; removable media are mounted under /media, /mnt or
// /run/media and stay listed.
const char* const kSystemFolders[] = {"/proc", "/sys", "/dev", "/run", "/boot", "/snap", "/var",
                                      "/etc",  "/usr", "/tmp"};

// The added slash keeps whole folder names apart: /run/user is under /run, /runner is not. The
// folder must not end in a slash, so "/" needs its own test, as in IndexOfVolume.
bool IsUnder(const QString& path, const QString& folder)
{
    return path == folder || path.startsWith(folder + QLatin1Char('/'));
}

bool IsUserVolume(const QStorageInfo& info)
{
    if (!info.isValid() || !info.isReady())
        return false;
    const QString root = info.rootPath();
    const QFileInfo folder(root);
    // A folder needs the execute permission to be entered, not only the read permission to be
    // listed.
    if (!folder.isDir() || !folder.isReadable() || !folder.isExecutable())
        return false;
    const QByteArray type = info.fileSystemType();
    for (const char* system : kSystemFileSystems) {
        // The whole type name must match. This test comes before the one for /run/media, so a
        // tmpfs mounted there is dropped too.
        if (type == system)
            return false;
    }
    // Must stay ahead of the loop, where /run would rule these volumes out.
    if (IsUnder(root, QStringLiteral("/run/media")))
        return true;
    for (const char* system : kSystemFolders) {
        if (IsUnder(root, QString::fromLatin1(system)))
            return false;
    }
    return true;
}

DriveList::VolumeSource& Source()
{
    // One source shared by all lists, created at first use; while it is empty, the constructor
    // takes MountedVolumes.
    static DriveList::VolumeSource source;
    return source;
}

QString ItemText(const Volume& volume)
{
    if (volume.label.isEmpty())
        return volume.root;
    return volume.root + QStringLiteral(" [") + volume.label + QLatin1Char(']');
}

} // namespace

DriveList::DriveList(QWidget* parent) : QComboBox(parent)
{
    const QList<Volume> volumes = Source() ? Source()() : MountedVolumes();
    for (const Volume& volume : volumes)
        addItem(ItemText(volume), volume.root);
    // The list starts at the volume of the current folder, without a Change.
    const int start = IndexOfVolume(QDir::currentPath());
    setCurrentIndex(start >= 0 ? start : 0);
    // Connected last, because filling the box and choosing the start change the index too, and
    // those changes must not raise Change.
    connect(this, &QComboBox::currentIndexChanged, this, [this] { emit Change(); });
}

QList<Volume> DriveList::MountedVolumes()
{
    // The root is put in without any test, so the result is never empty; the loop skips it to
    // avoid a second entry.
    QList<Volume> volumes{{QStringLiteral("/"), QString()}};
    QList<Volume> others;
    for (const QStorageInfo& info : QStorageInfo::mountedVolumes()) {
        if (info.isRoot() || !IsUserVolume(info))
            continue;
        const QString root = QDir::cleanPath(info.rootPath());
        // A folder that is mounted on more than once is listed once, with the name met first.
        const bool known = std::any_of(others.cbegin(), others.cend(),
                                       [&](const Volume& v) { return v.root == root; });
        if (!known)
            others.append({root, info.name()});
    }
    // Sorted before being appended, so "/" stays first. The order goes by character code: /mnt/B
    // comes before /mnt/a.
    std::sort(others.begin(), others.end(),
              [](const Volume& a, const Volume& b) { return a.root < b.root; });
    volumes.append(others);
    return volumes;
}

void DriveList::SetVolumeSource(VolumeSource source)
{
    // Read only when a list is constructed; existing lists keep their entries.
    Source() = std::move(source);
}

QString DriveList::drive() const
{
    // An empty string when the list has no entry.
    return currentData().toString();
}

void DriveList::SetDrive(const QString& path)
{
    const int index = IndexOfVolume(path);
    if (index >= 0)
        setCurrentIndex(index);
}

QString DriveList::VolumeOf(const QString& path) const
{
    const int index = IndexOfVolume(path);
    return index >= 0 ? itemData(index).toString() : QStringLiteral("/");
}

int DriveList::IndexOfVolume(const QString& path) const
{
    // A relative path is taken from the current folder, and "." and ".." are resolved by text
    // alone, without following links.
    const QString clean = QDir::cleanPath(QDir(path).absolutePath());
    int best = -1;
    qsizetype bestLength = -1;
    for (int i = 0; i < count(); ++i) {
        const QString root = itemData(i).toString();
        const bool holds = root == QStringLiteral("/") || IsUnder(clean, root);
        // The longest root wins: for /media/usb/a both "/" (length 1) and /media/usb (length 10)
        // hold the path, and the second is chosen.
        if (holds && root.size() > bestLength) {
            best = i;
            bestLength = root.size();
        }
    }
    return best;
}
