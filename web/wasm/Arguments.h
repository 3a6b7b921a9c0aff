// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The members of the plain objects the page passes with a call: a missing or null member is an
// empty text, a zero or three empty texts.
#include <emscripten/val.h>

#include <array>
#include <string>

namespace arguments {

inline std::u16string Text(const emscripten::val& args, const char* name)
{
    const emscripten::val member = args[name];
    return member.isUndefined() || member.isNull() ? std::u16string() : member.as<std::u16string>();
}

inline int Number(const emscripten::val& args, const char* name)
{
    const emscripten::val member = args[name];
    return member.isUndefined() || member.isNull() ? 0 : member.as<int>();
}

// The first three texts of the list args[name].
inline std::array<std::u16string, 3> Three(const emscripten::val& args, const char* name)
{
    const emscripten::val list = args[name];
    std::array<std::u16string, 3> texts;
    if (list.isUndefined() || list.isNull())
        return texts;
    for (size_t i = 0; i < texts.size(); ++i) {
        const emscripten::val item = list[i];
        if (!item.isUndefined() && !item.isNull())
            texts[i] = item.as<std::u16string>();
    }
    return texts;
}

} // namespace arguments
