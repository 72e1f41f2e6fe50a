#pragma once
// A rotation as a unit quaternion (x, y, z, w).
//
// Euler angles are in degrees and apply about z first, then x, then y, each about the fixed
// world axes: Euler(x, y, z) = AngleAxis(y, up) * AngleAxis(x, right) * AngleAxis(z, forward).
// Reading them back gives each angle in [0, 360), with x taken in [-90, 90] (so 270 for -90);
// at x = ±90 only the sum or the difference of y and z is defined, and z is given as 0.
// a * b rotates by b first, then by a; a * v rotates the vector v.

#include "platform/math/Vector3.h"

namespace Platform {

struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    static constexpr Quaternion Identity() { return {0, 0, 0, 1}; }

    static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees);
    static Quaternion Euler(const Vector3& degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    static Quaternion FromEulerRadians(const Vector3& radians);
    Vector3 EulerAngles() const;

    // A rotation of angle degrees about axis; the axis need not be of unit length. A zero axis
    // gives the identity.
    static Quaternion AngleAxis(float degrees, const Vector3& axis);

    // The spherical interpolation on the shorter arc. Slerp clamps t to 0..1; SlerpUnclamped goes
    // on turning past either end at the same angular speed.
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    // The straight blend of the components on the shorter arc, normalised.
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);

    static float Dot(const Quaternion& a, const Quaternion& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    // The angle in degrees of the rotation that takes a to b, in [0, 180].
    static float Angle(const Quaternion& a, const Quaternion& b);
    static Quaternion Inverse(const Quaternion& q);
    // The quaternion scaled to unit length; one too short to scale gives the identity.
    Quaternion Normalized() const;

    Quaternion operator*(const Quaternion& other) const;
    Vector3 operator*(const Vector3& v) const;

    // The same rotation within float rounding; q and -q are the same rotation.
    bool operator==(const Quaternion& other) const;
};

}  // namespace Platform
