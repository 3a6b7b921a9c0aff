#include "platform/ProcessStart.h"

#include <csignal>

namespace rt {

void PrepareProcess()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

} // namespace rt
