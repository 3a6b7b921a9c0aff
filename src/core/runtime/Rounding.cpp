// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/runtime/BasicNumbers.h"
#include "core/runtime/RuntimeError.h"

#include <cfloat>
#include <cmath>

namespace rt {

int16_t CInt(double value)
{
    const double r = std::nearbyint(value); // the default rounding mode: ties to even
    if (!(r >= -32768.0 && r <= 32767.0))
        throw RuntimeError(ErrOverflow);
    return static_cast<int16_t>(r);
}

int32_t CLng(double value)
{
    const double r = std::nearbyint(value);
    if (!(r >= -2147483648.0 && r <= 2147483647.0))
        throw RuntimeError(ErrOverflow);
    return static_cast<int32_t>(r);
}

float CSng(double value)
{
    if (std::isnan(value))
        throw RuntimeError(ErrOverflow);
    const float f = static_cast<float>(value);
    if (std::isinf(f))
        throw RuntimeError(ErrOverflow);
    return f;
}

float AddSingle(float a, float b)
{
    const float r = a + b;
    if (!std::isfinite(r))
        throw RuntimeError(ErrOverflow);
    return r;
}

float MulSingle(float a, float b)
{
    const float r = a * b;
    if (!std::isfinite(r))
        throw RuntimeError(ErrOverflow);
    return r;
}

} // namespace rt
