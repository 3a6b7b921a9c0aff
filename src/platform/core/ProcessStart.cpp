// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/ProcessStart.h"

#include <csignal>

namespace rt {

void PrepareProcess()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

} // namespace rt
