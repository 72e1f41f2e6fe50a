#pragma once
// A 2D vector of 32-bit integers: grid cells and pixel positions.

namespace Platform {

struct Vector2Int {
    int x = 0;
    int y = 0;

    bool operator==(const Vector2Int&) const = default;
};

}  // namespace Platform
