// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keeps a starter (a 実行 button, a repeat picture) from being entered again while its own run is
// in progress. A drawing yields while it draws, so a second press can arrive in the middle of a
// run; a held Enter key would otherwise nest runs without end. Such a press is ignored.
#include <functional>

class RunLatch {
public:
    bool running() const { return running_; }
    // Runs action unless this latch's run is already in progress.
    void Run(const std::function<void()>& action);

private:
    bool running_ = false;
};
