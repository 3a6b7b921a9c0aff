// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The run-time error number that f raises, or 0 when it raises none (the core tests' helper).
#include "core/support/ErrorOf.h"
