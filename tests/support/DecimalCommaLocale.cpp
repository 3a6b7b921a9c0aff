// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/DecimalCommaLocale.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <clocale>
#include <cstdio>
#include <memory>

namespace {

// Names both the folder localedef writes and the locale setlocale asks for. The two must agree, as
// the C library looks under LOCPATH for a folder of the locale's name.
constexpr char kLocaleName[] = "de_DE.UTF-8";

// The folder that holds the compiled locale, made at the first use; empty when localedef failed.
const QString& CompiledLocaleFolder(std::string& why)
{
    // These live until the program ends, when the folder is removed. Since folder is set even if
    // localedef fails, a failure is kept and told again on later calls without a second run.
    static std::unique_ptr<QTemporaryDir> folder;
    static QString path;
    static std::string failure;
    if (!folder) {
        folder = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/locale-XXXXXX"));
        QProcess localedef;
        localedef.setProcessChannelMode(QProcess::MergedChannels);
        localedef.start(QStringLiteral("localedef"),
                        {QStringLiteral("-i"), QStringLiteral("de_DE"), QStringLiteral("-f"), QStringLiteral("UTF-8"),
                         folder->filePath(QString::fromLatin1(kLocaleName))});
        // Waits two minutes at most. The result is false when localedef could not start as well as
        // when it took too long.
        const bool ran = localedef.waitForFinished(120000);
        const QByteArray output = localedef.readAll();
        if (!folder->isValid())
            failure = "no temporary folder for the locale";
        else if (!ran || localedef.exitStatus() != QProcess::NormalExit || localedef.exitCode() != 0)
            failure = "localedef -i de_DE -f UTF-8 failed (is the package \"locales\" installed?): " +
                      output.toStdString() + localedef.errorString().toStdString();
        else
            path = folder->path();
    }
    why = failure;
    return path;
}

} // namespace

DecimalCommaLocale::DecimalCommaLocale()
{
    // Everything is saved before the first early return, because the destructor restores it even
    // when the locale never became active. The name is copied since a later setlocale may
    // overwrite the C library's string.
    previousLocale_ = std::setlocale(LC_ALL, nullptr);
    // Asked separately, because qgetenv gives an empty value both for a variable set to nothing
    // and for one not set.
    hadLocPath_ = qEnvironmentVariableIsSet("LOCPATH");
    previousLocPath_ = qgetenv("LOCPATH");
    previousDefault_ = QLocale();

    const QString& folder = CompiledLocaleFolder(why_);
    if (folder.isEmpty())
        return;
    // Has to come before setlocale, which reads LOCPATH while it looks for the locale.
    qputenv("LOCPATH", QFile::encodeName(folder));
    if (!std::setlocale(LC_ALL, kLocaleName)) {
        why_ = std::string("setlocale(LC_ALL, \"") + kLocaleName + "\") failed with LOCPATH " + folder.toStdString();
        return;
    }
    // Qt keeps its own default locale, which setlocale does not change.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    char printed[16];
    // Tries the C library itself, so active() rests on a printed "1,5" and not just on setlocale
    // having accepted the name.
    std::snprintf(printed, sizeof printed, "%.1f", 1.5);
    active_ = std::string(printed) == "1,5";
    if (!active_)
        why_ = std::string("the locale prints 1.5 as ") + printed;
}

DecimalCommaLocale::~DecimalCommaLocale()
{
    // LOCPATH goes back first, so that setlocale looks for the previous locale where it was found
    // before.
    if (hadLocPath_)
        qputenv("LOCPATH", previousLocPath_);
    else
        qunsetenv("LOCPATH");
    std::setlocale(LC_ALL, previousLocale_.c_str());
    QLocale::setDefault(previousDefault_);
}
