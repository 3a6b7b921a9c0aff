// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/runtime/RuntimeError.h"

#include <string>

namespace rt {

RuntimeError::RuntimeError(int number, FileReason reason)
    : std::runtime_error("run-time error " + std::to_string(number)), number_(number), reason_(reason) {}

} // namespace rt
