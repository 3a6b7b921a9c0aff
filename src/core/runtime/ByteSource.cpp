// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/runtime/ByteSource.h"

#include <algorithm>

namespace rt {

size_t MemorySource::Read(char* buffer, size_t size)
{
    const size_t n = std::min(size, rest_.size());
    std::copy_n(rest_.data(), n, buffer);
    // The view doubles as the read position: once it is empty, each further call returns 0.
    rest_.remove_prefix(n);
    return n;
}

} // namespace rt
