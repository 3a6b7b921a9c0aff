// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A file system of 64 KiB of its own (tmpfs), mounted on a folder for the life of the object.
// Mounting needs root with the right to mount (CAP_SYS_ADMIN); without it mounted() is false
// and reason() says why.
#include <QByteArray>
#include <QString>
#include <string>

class SmallDisk {
public:
    // mode: the permissions of the file system's root folder, which belongs to root.
    explicit SmallDisk(const QString& folder, const char* mode = "0700");
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    const std::string& reason() const { return reason_; }

    // Fills every free byte with one filler file.
    void Fill();
    void Free();

private:
    QString folder_;
    QByteArray native_;
    bool mounted_ = false;
    std::string reason_;
};
