// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A home folder of the test's own: while it lives, HOME and XDG_CONFIG_HOME of this process point
// into a temporary folder, so that the user's documents folder is the test's to make.
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

class TemporaryHome {
public:
    // documentsName, when given, is the documents folder that the desktop's user-dirs.dirs
    // names, as "ドキュメント" on a Japanese desktop; the folder itself is not made.
    explicit TemporaryHome(const QString& documentsName = {});
    ~TemporaryHome();
    TemporaryHome(const TemporaryHome&) = delete;
    TemporaryHome& operator=(const TemporaryHome&) = delete;

    QString path() const { return home_; }
    QString PathOf(const QString& name) const { return home_ + QLatin1Char('/') + name; }

private:
    QTemporaryDir dir_;
    QString home_;
    QByteArray oldHome_;
    QByteArray oldConfig_;
    bool hadConfig_ = false;
};
