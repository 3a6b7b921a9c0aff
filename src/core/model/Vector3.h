// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Vectors of doubles for the geometry beside the figure's arithmetic: the lines a guide draws and
// the frames of a moving step, which never become the figure's singles.
#include "core/model/Triple.h"

#include <cmath>

struct Vector3 {
    double x, y, z;
};

namespace vector3 {

inline Vector3 Of(const Triple& v)
{
    return {v.x, v.y, v.z};
}

inline Vertex Single(const Vector3& v)
{
    return {static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z)};
}

inline Vector3 Minus(const Vector3& a, const Vector3& b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

inline double Dot(const Vector3& a, const Vector3& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

inline Vector3 Cross(const Vector3& a, const Vector3& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// The unit vector; (0, 0, 0) for a zero one.
inline Vector3 Unit(const Vector3& v)
{
    const double length = std::sqrt(Dot(v, v));
    if (!(length > 0) || !std::isfinite(length))
        return {0, 0, 0};
    return {v.x / length, v.y / length, v.z / length};
}

// from moved by times unit.
inline Vector3 Along(const Vector3& from, const Vector3& unit, double by)
{
    return {from.x + by * unit.x, from.y + by * unit.y, from.z + by * unit.z};
}

} // namespace vector3
