// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/RunLatch.h"

// Drops a call made during its own action; the guard reopens it even after an exception.
void RunLatch::Run(const std::function<void()>& action)
{
    if (running_)
        return;
    running_ = true;
    struct Release {
        bool& flag;
        ~Release() { flag = false; }
    } release{running_};
    action();
}
