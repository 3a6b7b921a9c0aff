// SPDX-License-Identifier: GPL-3.0-or-later
#include "FuzzSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace fuzz {
namespace {

QString ScratchParent()
{
    const QString fromEnv = qEnvironmentVariable("FIGURAN_FUZZ_TMP");
    if (!fromEnv.isEmpty() && QDir(fromEnv).exists())
        return fromEnv;
    if (QDir(QStringLiteral("/dev/shm")).exists())
        return QStringLiteral("/dev/shm");
    return QDir::tempPath();
}

std::unique_ptr<QTemporaryDir>& Scratch()
{
    static std::unique_ptr<QTemporaryDir> scratch;
    return scratch;
}

} // namespace

void Init()
{
    static int argc = 1;
    static char name[] = "figuran_fuzz";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);

    if (!Scratch()) {
        Scratch() = std::make_unique<QTemporaryDir>(ScratchParent() + QStringLiteral("/figuran-fuzz-XXXXXX"));
        if (!Scratch()->isValid())
            Broken("cannot create the scratch folder");
    }
}

QString ScratchFolder()
{
    return Scratch()->path();
}

QString WriteInput(const uint8_t* data, size_t size, const QString& fileName)
{
    const QString path = ScratchFolder() + QLatin1Char('/') + fileName;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        Broken("cannot write the input file");
    if (size > 0 && file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) != static_cast<qint64>(size))
        Broken("cannot write the input file");
    file.close();
    return path;
}

void Broken(const char* what)
{
    std::fprintf(stderr, "\n*** broken promise: %s\n", what);
    std::fflush(stderr);
    std::abort();
}

} // namespace fuzz
