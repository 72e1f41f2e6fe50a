#include "platform/math/Random.h"

#include <cmath>
#include <mutex>
#include <random>

namespace Platform {

namespace {

// Fractions in steps of 2^-24, as fine as a float between 0 and 1 gets; one step past the end
// is drawn as well, so that 1 itself can come up.
constexpr int FractionSteps = 1 << 24;

struct Generator {
    std::mutex mutex;
    std::mt19937 engine{std::random_device{}()};

    float Fraction() { return static_cast<float>(Draw(0, FractionSteps)) / FractionSteps; }
    int Draw(int minInclusive, int maxInclusive) {
        return std::uniform_int_distribution<int>(minInclusive, maxInclusive)(engine);
    }
};

Generator& Shared() {
    static Generator generator;
    return generator;
}

}  // namespace

void Random::InitState(std::uint32_t seed) {
    Generator& generator = Shared();
    std::lock_guard lock(generator.mutex);
    generator.engine.seed(seed);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    Generator& generator = Shared();
    std::lock_guard lock(generator.mutex);
    return generator.Draw(minInclusive, maxExclusive - 1);
}

float Random::Range(float minInclusive, float maxInclusive) {
    Generator& generator = Shared();
    float fraction;
    {
        std::lock_guard lock(generator.mutex);
        fraction = generator.Fraction();
    }
    // lerp is exact at both ends and stays between them.
    return std::lerp(minInclusive, maxInclusive, fraction);
}

Vector2 Random::InsideUnitCircle() {
    Generator& generator = Shared();
    std::lock_guard lock(generator.mutex);
    // Rejection from the enclosing square keeps the spread even and never yields a point whose
    // length, computed in floats, comes out above 1.
    while (true) {
        Vector2 point{generator.Fraction() * 2.0f - 1.0f, generator.Fraction() * 2.0f - 1.0f};
        if (point.SqrMagnitude() <= 1.0f) return point;
    }
}

}  // namespace Platform
