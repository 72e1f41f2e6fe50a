#include "platform/math/Quaternion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Platform {

namespace {

constexpr double DegreesToRadians = std::numbers::pi / 180.0;
constexpr double RadiansToDegrees = 180.0 / std::numbers::pi;
// Dot products this close to 1 mean the same rotation at float precision.
constexpr float SameRotationDot = 1.0f - 1e-6f;
// Below this the half-angle pair it measures is gone: x is at ±90 and y and z share one angle.
constexpr double GimbalLimit = 1e-5;

float WrapDegrees(double degrees) {
    double wrapped = std::fmod(degrees, 360.0);
    if (wrapped < 0) wrapped += 360.0;
    auto result = static_cast<float>(wrapped);
    return result >= 360.0f ? 0.0f : result;
}

Quaternion Scaled(const Quaternion& q, float k) { return {q.x * k, q.y * k, q.z * k, q.w * k}; }

Quaternion Sum(const Quaternion& a, const Quaternion& b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }

// b, or -b when that is the nearer of the two to a: both are the same rotation.
Quaternion NearerSign(const Quaternion& a, const Quaternion& b) {
    return Quaternion::Dot(a, b) < 0 ? Scaled(b, -1) : b;
}

}  // namespace

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
    return FromEulerRadians({static_cast<float>(xDegrees * DegreesToRadians), static_cast<float>(yDegrees * DegreesToRadians),
                             static_cast<float>(zDegrees * DegreesToRadians)});
}

Quaternion Quaternion::FromEulerRadians(const Vector3& radians) {
    // The product AngleAxis(y) * AngleAxis(x) * AngleAxis(z), written out.
    double sx = std::sin(radians.x * 0.5), cx = std::cos(radians.x * 0.5);
    double sy = std::sin(radians.y * 0.5), cy = std::cos(radians.y * 0.5);
    double sz = std::sin(radians.z * 0.5), cz = std::cos(radians.z * 0.5);
    return {static_cast<float>(cy * sx * cz + sy * cx * sz), static_cast<float>(sy * cx * cz - cy * sx * sz),
            static_cast<float>(cy * cx * sz - sy * sx * cz), static_cast<float>(cy * cx * cz + sy * sx * sz)};
}

Vector3 Quaternion::EulerAngles() const {
    // With half angles of x, y, z: (w + x, y - z) has length cos + sin of x/2 and the direction of
    // (y - z)/2; (w - x, y + z) has length cos - sin of x/2 and the direction of (y + z)/2. Both
    // lengths stay well measured near x = ±90, where the matrix form loses precision.
    Quaternion q = Normalized();
    double w = q.w, qx = q.x, qy = q.y, qz = q.z;
    double plus = std::hypot(w + qx, qy - qz);
    double minus = std::hypot(w - qx, qy + qz);
    double pitch = 2.0 * std::atan2(plus - minus, plus + minus);
    double difference = 2.0 * std::atan2(qy - qz, w + qx);
    double sum = 2.0 * std::atan2(qy + qz, w - qx);
    double yaw = (sum + difference) / 2;
    double roll = (sum - difference) / 2;
    if (minus < GimbalLimit) {
        yaw = difference;
        roll = 0;
    } else if (plus < GimbalLimit) {
        yaw = sum;
        roll = 0;
    }
    return {WrapDegrees(pitch * RadiansToDegrees), WrapDegrees(yaw * RadiansToDegrees), WrapDegrees(roll * RadiansToDegrees)};
}

Quaternion Quaternion::AngleAxis(float degrees, const Vector3& axis) {
    Vector3 unit = axis.Normalized();
    if (unit == Vector3{}) return Identity();
    double half = degrees * DegreesToRadians * 0.5;
    auto s = static_cast<float>(std::sin(half));
    return {unit.x * s, unit.y * s, unit.z * s, static_cast<float>(std::cos(half))};
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    Quaternion to = NearerSign(a, b);
    double cosine = std::min(static_cast<double>(Dot(a, to)), 1.0);
    // Nearly the same rotation: the arc is a line at float precision.
    if (cosine > 0.9999) return LerpUnclamped(a, to, t);
    double angle = std::acos(cosine);
    double sine = std::sin(angle);
    auto fromWeight = static_cast<float>(std::sin((1.0 - t) * angle) / sine);
    auto toWeight = static_cast<float>(std::sin(t * angle) / sine);
    return Sum(Scaled(a, fromWeight), Scaled(to, toWeight)).Normalized();
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    return LerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f));
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    Quaternion to = NearerSign(a, b);
    return Sum(Scaled(a, 1.0f - t), Scaled(to, t)).Normalized();
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    float cosine = std::min(std::fabs(Dot(a, b)), 1.0f);
    if (cosine > SameRotationDot) return 0;
    return static_cast<float>(std::acos(cosine) * 2.0 * RadiansToDegrees);
}

Quaternion Quaternion::Inverse(const Quaternion& q) {
    float norm = Dot(q, q);
    if (norm <= 0 || !std::isfinite(norm)) return Identity();
    return {-q.x / norm, -q.y / norm, -q.z / norm, q.w / norm};
}

Quaternion Quaternion::Normalized() const {
    float length = std::sqrt(Dot(*this, *this));
    if (!(length > 1e-6f) || !std::isfinite(length)) return Identity();
    return Scaled(*this, 1.0f / length);
}

Quaternion Quaternion::operator*(const Quaternion& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
            w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vector3 Quaternion::operator*(const Vector3& v) const {
    // v + 2w(u × v) + 2u × (u × v), with u the vector part.
    Vector3 u{x, y, z};
    Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * w + Vector3::Cross(u, t);
}

bool Quaternion::operator==(const Quaternion& other) const { return std::fabs(Dot(*this, other)) > SameRotationDot; }

}  // namespace Platform
