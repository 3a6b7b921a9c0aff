#pragma once
// A small disk for the cases of a full disk.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <sys/mount.h>

// A file system of 64 KiB of its own (tmpfs), mounted on a folder for the life of the object.
// Mounting needs root with the right to mount (CAP_SYS_ADMIN); without it mounted() is false.
class SmallDisk {
public:
    explicit SmallDisk(const QString& folder) : folder_(folder), native_(QFile::encodeName(folder))
    {
        if (!QDir().mkpath(folder)) {
            reason_ = "cannot create the mount point";
            return;
        }
        if (::mount("tmpfs", native_.constData(), "tmpfs", MS_NOSUID | MS_NODEV | MS_NOEXEC, "size=64k,mode=0700") != 0) {
            reason_ = std::string("cannot mount a small tmpfs (") + std::strerror(errno) +
                      "); the full-disk cases need root with CAP_SYS_ADMIN";
            return;
        }
        mounted_ = true;
    }
    ~SmallDisk()
    {
        if (mounted_)
            ::umount2(native_.constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    const std::string& reason() const { return reason_; }

    // Fills every free byte with one filler file.
    void Fill()
    {
        QFile filler(folder_ + QStringLiteral("/詰め物"));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size()) {
        }
        while (filler.write("x", 1) == 1) {
        }
    }
    void Free() { ASSERT_TRUE(QFile::remove(folder_ + QStringLiteral("/詰め物"))); }

private:
    QString folder_;
    QByteArray native_;
    bool mounted_ = false;
    std::string reason_;
};
