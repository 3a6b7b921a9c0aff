// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/UiScale.h"

#include <cmath>

namespace rt {

namespace {
double scale = 1.0;
}

double UiScale()
{
    return scale;
}

void SetUiScale(double factor)
{
    scale = std::isfinite(factor) && factor > 0 ? factor : 1.0;
}

} // namespace rt
