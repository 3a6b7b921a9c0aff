// SPDX-License-Identifier: GPL-3.0-or-later
// The test programs of the layers below the windows run without a screen: a QCoreApplication,
// no widgets, no message boxes. The process is set up as the program sets up its own.
#include "platform/core/ProcessStart.h"

#include <QCoreApplication>
#include <QString>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    rt::PrepareProcess();
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIsEmpty("FIGURAN_DATA"))
        qputenv("FIGURAN_DATA", (QCoreApplication::applicationDirPath() + QStringLiteral("/data")).toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("FIGURAN_SOURCE"))
        qputenv("FIGURAN_SOURCE", FIGURAN_SOURCE_DIR);
    return RUN_ALL_TESTS();
}
