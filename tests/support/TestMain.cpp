// Every test program runs with a QApplication on the offscreen platform, and no message box
// ever blocks: one that a test did not script fails that test.
#include "support/ScriptedMsgBox.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    rt::SetMsgBoxResponder(UnexpectedBoxFails());
    return RUN_ALL_TESTS();
}
