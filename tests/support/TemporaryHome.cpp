// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TemporaryHome.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

TemporaryHome::TemporaryHome(const QString& documentsName)
    : oldHome_(qgetenv("HOME")), oldConfig_(qgetenv("XDG_CONFIG_HOME")),
      hadConfig_(qEnvironmentVariableIsSet("XDG_CONFIG_HOME"))
{
    EXPECT_TRUE(dir_.isValid());
    home_ = dir_.path() + QStringLiteral("/ホーム");
    const QString config = home_ + QStringLiteral("/.config");
    EXPECT_TRUE(QDir().mkpath(config));
    if (!documentsName.isEmpty()) {
        QFile dirs(config + QStringLiteral("/user-dirs.dirs"));
        EXPECT_TRUE(dirs.open(QIODevice::WriteOnly));
        dirs.write("XDG_DOCUMENTS_DIR=\"$HOME/" + documentsName.toUtf8() + "\"\n");
    }
    qputenv("HOME", QFile::encodeName(home_));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
}

TemporaryHome::~TemporaryHome()
{
    qputenv("HOME", oldHome_);
    if (hadConfig_)
        qputenv("XDG_CONFIG_HOME", oldConfig_);
    else
        qunsetenv("XDG_CONFIG_HOME");
}
