// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/runtime/RuntimeError.h"

#include <gtest/gtest.h>

TEST(RuntimeError, CarriesItsNumberThroughACatch)
{
    try {
        throw rt::RuntimeError(rt::ErrInputPastEnd);
    } catch (const std::exception& e) {
        // Catching the base by reference keeps the thrown object whole, so the cast can recover
        // its type and number; a copy would be sliced.
        const auto* error = dynamic_cast<const rt::RuntimeError*>(&e);
        ASSERT_NE(error, nullptr);
        EXPECT_EQ(error->number(), 62);
        EXPECT_STREQ(e.what(), "run-time error 62");
    }
}
