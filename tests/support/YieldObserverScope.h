// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Acts inside every yield (rt::DoEvents) for as long as it lives, however a test ends.
#include "platform/ui/Yield.h"

#include <functional>

struct YieldObserverScope {
    explicit YieldObserverScope(std::function<void()> observer) { rt::SetYieldObserver(std::move(observer)); }
    ~YieldObserverScope() { rt::SetYieldObserver({}); }
    YieldObserverScope(const YieldObserverScope&) = delete;
    YieldObserverScope& operator=(const YieldObserverScope&) = delete;
};
