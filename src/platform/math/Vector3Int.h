#pragma once
// A 3D vector of 32-bit integers.

namespace Platform {

struct Vector3Int {
    int x = 0;
    int y = 0;
    int z = 0;

    bool operator==(const Vector3Int&) const = default;
};

}  // namespace Platform
