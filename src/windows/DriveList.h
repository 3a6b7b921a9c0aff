// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drive list of the load and save dialogs: the mounted volumes a user can browse, root "/"
// first. Its value is the root folder of the chosen volume. Choosing a volume, by hand or from
// code, raises Change.
#include <QComboBox>
#include <QList>
#include <QString>
#include <functional>

struct Volume {
    QString root;  // the folder the volume is mounted on, "/" for the root file system
    QString label; // the volume's name, or empty
};

class DriveList : public QComboBox {
    Q_OBJECT
public:
    explicit DriveList(QWidget* parent = nullptr);

    // The browsable volumes of the system: "/" first, then the others sorted by root.
    static QList<Volume> MountedVolumes();
    // Replaces the source of the volumes (tests); an empty source puts MountedVolumes back.
    using VolumeSource = std::function<QList<Volume>()>;
    static void SetVolumeSource(VolumeSource source);

    // Root of the chosen volume.
    QString drive() const;
    // Chooses the volume that holds path (the one with the longest root that contains it).
    // Raises Change when the choice changes.
    void SetDrive(const QString& path);
    // The root of the listed volume that holds path; "/" when none does.
    QString VolumeOf(const QString& path) const;

signals:
    void Change();

private:
    int IndexOfVolume(const QString& path) const;
};
