#pragma once
// The few vector steps the point samplers share. Every length and distance goes through here,
// so "inside the circle" and "too near" are decided the same way everywhere.

#include <cmath>

#include "platform/math/Random.h"
#include "platform/math/Vector2.h"

namespace Kivo::Core::Tools::PointDistribution::PointGeometry {

inline Platform::Vector2 Scaled(Platform::Vector2 point, float factor) { return {point.x * factor, point.y * factor}; }

inline float Distance(Platform::Vector2 a, Platform::Vector2 b) { return std::sqrt((a - b).SqrMagnitude()); }

// The edge counts as inside.
inline bool IsInCircle(Platform::Vector2 point, float radius) { return std::sqrt(point.SqrMagnitude()) <= radius; }

// Strictly nearer than minDistance.
inline bool IsTooNear(Platform::Vector2 a, Platform::Vector2 b, float minDistance) {
    return Distance(a, b) < minDistance;
}

// A uniform point of the disc of the given radius around the origin.
inline Platform::Vector2 InsideCircle(float radius) { return Scaled(Platform::Random::InsideUnitCircle(), radius); }

// A point between minDistance and twice that from center, in a uniform direction: the angle is
// drawn first, then the distance.
inline Platform::Vector2 CandidateAround(Platform::Vector2 center, float minDistance) {
    float angle = Platform::Random::Range(0.0f, 6.2831855f);
    float distance = Platform::Random::Range(minDistance, 2.0f * minDistance);
    return center + Platform::Vector2{std::cos(angle) * distance, std::sin(angle) * distance};
}

}  // namespace Kivo::Core::Tools::PointDistribution::PointGeometry
