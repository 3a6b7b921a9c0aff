// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// std::bit_cast where the library has it; emscripten's libc++ 13 does not.
#include <bit>
#include <cstring>
#include <type_traits>

namespace rt {

template <typename To, typename From>
To BitCast(const From& from)
{
    static_assert(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> && std::is_trivially_copyable_v<From>);
#if defined(__cpp_lib_bit_cast)
    return std::bit_cast<To>(from);
#else
    To to;
    std::memcpy(&to, &from, sizeof to);
    return to;
#endif
}

} // namespace rt
