#pragma once
// A 2D vector of floats: positions and movements in screen pixels or world units.

namespace Platform {

struct Vector2 {
    float x = 0;
    float y = 0;

    bool operator==(const Vector2&) const = default;
    Vector2 operator+(Vector2 other) const { return {x + other.x, y + other.y}; }
    Vector2 operator-(Vector2 other) const { return {x - other.x, y - other.y}; }
    float SqrMagnitude() const { return x * x + y * y; }
};

}  // namespace Platform
