// SPDX-License-Identifier: GPL-3.0-or-later
// Every test program sets up its process as the program does and runs with a QApplication on
// the offscreen platform, and no message box ever blocks: one that a test did not script fails
// that test.
#include "platform/core/ProcessStart.h"
#include "support/ScriptedMsgBox.h"

#include <QApplication>
#include <QString>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // As the program starts: the tests meet the same process set-up.
    rt::PrepareProcess();
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    // The tests find the shipped data and the sources through these, whether ctest or a person
    // starts them.
    if (qEnvironmentVariableIsEmpty("FIGURAN_DATA"))
        qputenv("FIGURAN_DATA", (QCoreApplication::applicationDirPath() + QStringLiteral("/data")).toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("FIGURAN_SOURCE"))
        qputenv("FIGURAN_SOURCE", FIGURAN_SOURCE_DIR);
    rt::SetMsgBoxResponder(UnexpectedBoxFails());
    return RUN_ALL_TESTS();
}
