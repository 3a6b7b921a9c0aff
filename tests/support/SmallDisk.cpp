// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/SmallDisk.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <sys/mount.h>

SmallDisk::SmallDisk(const QString& folder, const char* mode) : folder_(folder), native_(QFile::encodeName(folder))
{
    if (!QDir().mkpath(folder)) {
        reason_ = "cannot create the mount point";
        return;
    }
    const std::string options = std::string("size=64k,mode=") + mode;
    if (::mount("tmpfs", native_.constData(), "tmpfs", MS_NOSUID | MS_NODEV | MS_NOEXEC, options.c_str()) != 0) {
        reason_ = std::string("cannot mount a small tmpfs (") + std::strerror(errno) +
                  "); the full-disk cases need root with CAP_SYS_ADMIN";
        return;
    }
    mounted_ = true;
}

SmallDisk::~SmallDisk()
{
    if (mounted_)
        ::umount2(native_.constData(), MNT_DETACH);
}

void SmallDisk::Fill()
{
    QFile filler(folder_ + QStringLiteral("/詰め物"));
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray block(4096, 'x');
    while (filler.write(block) == block.size()) {
    }
    while (filler.write("x", 1) == 1) {
    }
}

void SmallDisk::Free()
{
    ASSERT_TRUE(QFile::remove(folder_ + QStringLiteral("/詰め物")));
}
