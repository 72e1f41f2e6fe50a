#pragma once
// A 4D vector of floats. The UI uses it for the four sides of a rectangle: x left, y bottom,
// z right, w top.

namespace Platform {

struct Vector4 {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    bool operator==(const Vector4&) const = default;
};

}  // namespace Platform
