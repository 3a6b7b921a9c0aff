// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/OutputModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace {

output::Devices* loaded = nullptr;

} // namespace

output::Devices* OutputDevices(QString* failure)
{
    if (loaded)
        return loaded;
    // Never unloaded: the toolkit's SVG and print parts stay in use until the end.
    QLibrary module(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(FIGURAN_OUTPUT_MODULE)));
    module.setLoadHints(QLibrary::PreventUnloadHint);
    auto factory = reinterpret_cast<output::Factory>(module.resolve(output::kFactoryName));
    if (!factory) {
        if (failure)
            *failure = module.errorString();
        return nullptr;
    }
    loaded = factory();
    return loaded;
}

bool OutputModuleLoaded()
{
    return loaded != nullptr;
}
