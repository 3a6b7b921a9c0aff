// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The run-time error number that f raises, or 0 when it raises none.
#include "core/runtime/RuntimeError.h"

template <typename F>
int ErrorOf(F&& f)
{
    try {
        f();
    } catch (const rt::RuntimeError& e) {
        return e.number();
    }
    return 0;
}
