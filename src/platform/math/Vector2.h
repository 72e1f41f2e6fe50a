#pragma once
// A 2D vector of floats: positions and movements in screen pixels or world units.

#include <string>

namespace Platform {

struct Vector2 {
    float x = 0;
    float y = 0;

    bool operator==(const Vector2&) const = default;
    // "(x, y)" with two decimals, as the engine prints a vector in log lines.
    std::string ToString() const;
    Vector2 operator+(Vector2 other) const { return {x + other.x, y + other.y}; }
    Vector2 operator-(Vector2 other) const { return {x - other.x, y - other.y}; }
    Vector2 operator-() const { return {-x, -y}; }
    Vector2 operator*(float k) const { return {x * k, y * k}; }
    float SqrMagnitude() const { return x * x + y * y; }

    // Component by component product.
    static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

    // t is clamped to 0..1.
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, t < 0 ? 0 : (t > 1 ? 1 : t)); }
    // t outside 0..1 extrapolates along the line through a and b.
    static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
};

}  // namespace Platform
