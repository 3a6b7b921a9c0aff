// SPDX-License-Identifier: GPL-3.0-or-later
// A fresh process for FontConfigPreloadTest: loads the font configuration beside the toolkit's
// start, as the program does, and reports what the toolkit then used.
#include "platform/ui/FontConfigPreload.h"

#include <QFontDatabase>
#include <QGuiApplication>

#include <fontconfig/fontconfig.h>

#include <cstdio>

int main(int argc, char** argv)
{
    rt::FontConfigPreload preload;
    QGuiApplication app(argc, argv);
    preload.Wait();
    FcConfig* const loaded = FcConfigGetCurrent();
    const bool found = QFontDatabase::families().contains(QStringLiteral("IPAGothic"));
    const bool same = FcConfigGetCurrent() == loaded;
    std::printf("%s; %s; %s\n", preload.loadsBeside() ? "loaded beside" : "loaded by the toolkit",
                same ? "the same configuration" : "another configuration",
                found ? "IPAGothic found" : "IPAGothic missing");
    return 0;
}
