#pragma once
// Small operations on 2- and 3-component float vectors; every result is a new vector.

#include <cstdint>
#include <optional>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace Kivo::Core::Utilities::Engine {

class Vector3Utilities {
public:
    using Vector2 = Platform::Vector2;
    using Vector3 = Platform::Vector3;

    // 1 / c per component; a component approximately 0 (Mathf::Approximately) gives 0.
    static Vector3 Inverse(const Vector3& vector);
    // vector × scale1 × scale2 per component; scale2 is left out while it is shorter than 0.00001.
    static Vector3 GetScaled(const Vector3& vector, const Vector3& scale1, const Vector3& scale2 = {});
    // Per axis (bit 0 x, bit 1 y, bit 2 z) second's component where the bit is set, else first's.
    static Vector3 MergeVectorsByAxis(const Vector3& first, const Vector3& second, std::uint8_t axisBitmask);
    // Every component exactly 0.
    static bool IsZero(const Vector3& vector) { return vector.x == 0 && vector.y == 0 && vector.z == 0; }
    static bool IsZero(const Vector2& vector) { return vector.x == 0 && vector.y == 0; }
    static Vector3 Multiply(const Vector3& vector, float value) { return vector * value; }
    static bool AnyBelowZero(const Vector3& vector) { return vector.x < 0 || vector.y < 0 || vector.z < 0; }

    // Each given component replaces the vector's.
    static Vector3 With(const Vector3& vector, std::optional<float> x = std::nullopt,
                        std::optional<float> y = std::nullopt, std::optional<float> z = std::nullopt) {
        return {x.value_or(vector.x), y.value_or(vector.y), z.value_or(vector.z)};
    }
    static Vector3 WithX(const Vector3& vector, float x) { return {x, vector.y, vector.z}; }
    static Vector3 WithY(const Vector3& vector, float y) { return {vector.x, y, vector.z}; }
    static Vector3 WithZ(const Vector3& vector, float z) { return {vector.x, vector.y, z}; }
    static Vector2 WithX(Vector2 vector, float x) { return {x, vector.y}; }
    static Vector2 WithY(Vector2 vector, float y) { return {vector.x, y}; }
    // A 2-component vector has no z: it comes back unchanged.
    static Vector2 WithZ(Vector2 vector, float /*z*/) { return vector; }

    static Vector3 Uniform(float value) { return {value, value, value}; }
    static Vector3 Uniform(int value) { return Uniform(static_cast<float>(value)); }
    static Vector3 ToVector3(float value) { return Uniform(value); }
    static Vector3 ToVector3(int value) { return Uniform(value); }
    static Vector2 ToVector2(float value) { return {value, value}; }
    static Vector2 ToVector2(int value) { return ToVector2(static_cast<float>(value)); }

    static Vector3 AddX(const Vector3& vector, float x) { return {vector.x + x, vector.y, vector.z}; }
    static Vector3 AddY(const Vector3& vector, float y) { return {vector.x, vector.y + y, vector.z}; }
    static Vector3 AddZ(const Vector3& vector, float z) { return {vector.x, vector.y, vector.z + z}; }
    static Vector2 Add(Vector2 vector, Vector2 other) { return vector + other; }
    static Vector2 AddX(Vector2 vector, float x) { return {vector.x + x, vector.y}; }
    static Vector2 AddY(Vector2 vector, float y) { return {vector.x, vector.y + y}; }
    // The 2-component vector with z: (x, y, z).
    static Vector3 AddZ(Vector2 vector, float z) { return {vector.x, vector.y, z}; }
};

}  // namespace Kivo::Core::Utilities::Engine
