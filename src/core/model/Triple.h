// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Three singles x, y, z: a vertex of the figure, a vector or an axis.
struct Triple {
    float x = 0;
    float y = 0;
    float z = 0;

    // Exact comparison of the stored singles (0 and -0 are equal).
    friend constexpr bool operator==(const Triple&, const Triple&) = default;
    // True when all three components are exactly value.
    constexpr bool All(float value) const { return x == value && y == value && z == value; }
};

// A vertex is a point of the figure, in coordinate units.
using Vertex = Triple;
