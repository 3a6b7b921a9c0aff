// SPDX-License-Identifier: GPL-3.0-or-later
// The core's test programs: GoogleTest and nothing else, natively and under Node.
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
