// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every fuzz target shares: its input as bytes for the readers, and a way to stop with a
// clear message when a reader breaks one of its promises.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace fuzz {

inline std::string_view Bytes(const uint8_t* data, size_t size)
{
    return size == 0 ? std::string_view() : std::string_view(reinterpret_cast<const char*>(data), size);
}

// Prints what was broken and aborts, so that libFuzzer keeps the input.
[[noreturn]] void Broken(const char* what);

inline void Require(bool condition, const char* what)
{
    if (!condition)
        Broken(what);
}

} // namespace fuzz
