#pragma once
// An axis-aligned box: its centre and its extents (half its size along each axis).

#include <algorithm>

#include "platform/math/Vector3.h"

namespace Platform {

struct Bounds {
    Vector3 center;
    Vector3 extents;

    bool operator==(const Bounds&) const = default;

    Vector3 Size() const { return extents * 2.0f; }
    Vector3 Min() const { return center - extents; }
    Vector3 Max() const { return center + extents; }

    static Bounds FromMinMax(const Vector3& min, const Vector3& max) {
        return {(min + max) * 0.5f, (max - min) * 0.5f};
    }

    // Grows the box just enough to hold the point.
    void Encapsulate(const Vector3& point) {
        Vector3 min = Min(), max = Max();
        *this = FromMinMax({std::min(min.x, point.x), std::min(min.y, point.y), std::min(min.z, point.z)},
                           {std::max(max.x, point.x), std::max(max.y, point.y), std::max(max.z, point.z)});
    }
};

}  // namespace Platform
