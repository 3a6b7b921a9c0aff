// SPDX-License-Identifier: GPL-3.0-or-later
#include "FuzzSupport.h"

#include <cstdio>
#include <cstdlib>

namespace fuzz {

void Broken(const char* what)
{
    std::fprintf(stderr, "\n*** broken promise: %s\n", what);
    // abort() need not flush stdio buffers, so the message is pushed out first.
    std::fflush(stderr);
    std::abort();
}

} // namespace fuzz
