// SPDX-License-Identifier: GPL-3.0-or-later
// The font configuration loads beside the toolkit's start only where that is safe and helps:
// with more than one processor and a UTF-8 locale. In a fresh process the toolkit then uses the
// configuration loaded beside it, and finds the fonts.
#include "platform/ui/FontConfigPreload.h"

#include <QCoreApplication>
#include <QProcess>
#include <gtest/gtest.h>

#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

namespace {

// Runs the preload in a forked child with the given processors and locale; the child's exit
// status says whether it loaded beside (1) or not (0).
int LoadsBesideWith(int processors, const char* locale)
{
    const pid_t child = fork();
    if (child == 0) {
        cpu_set_t set;
        CPU_ZERO(&set);
        for (int cpu = 0; cpu < processors; ++cpu)
            CPU_SET(cpu, &set);
        if (sched_setaffinity(0, sizeof set, &set) != 0)
            _exit(3);
        setenv("LC_ALL", locale, 1);
        rt::FontConfigPreload preload;
        preload.Wait();
        _exit(preload.loadsBeside() ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(FontConfigPreload, LoadsBesideOnlyWithSeveralProcessorsAndAUtf8Locale)
{
    const struct {
        int processors;
        const char* locale;
        int loadsBeside;
    } cases[] = {
        {2, "C.UTF-8", 1},
        {1, "C.UTF-8", 0}, // nothing to run beside on
        {2, "C", 0},       // the toolkit changes such a locale while starting
    };
    for (const auto& c : cases)
        EXPECT_EQ(LoadsBesideWith(c.processors, c.locale), c.loadsBeside)
            << c.processors << " processors, " << c.locale;
}

TEST(FontConfigPreload, TheToolkitUsesTheConfigurationLoadedBeside)
{
    // A fresh process: in this one the toolkit has loaded its fonts already.
    QProcess child;
    child.start(QCoreApplication::applicationDirPath() + QStringLiteral("/font_preload_child"), QStringList{});
    ASSERT_TRUE(child.waitForFinished(30000));
    EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardError().toStdString();
    EXPECT_EQ(child.readAllStandardOutput().trimmed(), QByteArray("loaded beside; the same configuration; IPAGothic found"));
}

} // namespace
