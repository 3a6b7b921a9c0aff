// SPDX-License-Identifier: GPL-3.0-or-later
// Ending the program: at once and with exit code 0, also from inside a drawing's yield, where
// the event loop would otherwise be reached only after the whole drawing.
#include "core/model/Program.h"
#include "platform/ui/Yield.h"
#include "windows/MainWindow.h"

#include <QApplication>
#include <QCoreApplication>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

// Runs each way of ending the program in a child process and judges it by the exit code alone.
// Code 0 means EndProgramNow ended the process on the spot; the two codes here are given by the
// tests when control comes back to them instead.
constexpr int kFellThrough = 3;
// Differs from 0 so that a process ended directly is not mistaken for an event loop that returned
// 0.
constexpr int kLoopEndedWithZero = 42;

} // namespace

TEST(EndProgramDeathTest, InsideAYieldTheProcessEndsThereWithCodeZero)
{
    // The child runs the test program afresh rather than going on from a fork of the running Qt
    // process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            QMetaObject::invokeMethod(qApp, [] { EndProgramNow(); }, Qt::QueuedConnection);
            rt::DoEvents();
            std::_Exit(kFellThrough);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(EndProgramDeathTest, OutsideAYieldTheEventLoopEndsWithCodeZero)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            QMetaObject::invokeMethod(qApp, [] { EndProgramNow(); }, Qt::QueuedConnection);
            const int code = QCoreApplication::exec();
            std::_Exit(code == 0 ? kLoopEndedWithZero : kFellThrough);
        },
        ::testing::ExitedWithCode(kLoopEndedWithZero), "");
}

TEST(EndProgramDeathTest, EndPressedWhileTheFigureIsDrawnEndsTheProgramAtOnce)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            MainWindow window(qEnvironmentVariable("FIGURAN_DATA"));
            window.Start();
            rt::SetYieldObserver([&window] {
                // Ends the program at a yield where the pointer is busy, that is, during the
                // drawing.
                if (rt::CurrentMousePointer() == rt::PointerBusy)
                    window.EndProgram();
            });
            window.ShowFigure();
            std::_Exit(kFellThrough);
        },
        ::testing::ExitedWithCode(0), "");
}
