#include "platform/math/Random.h"

#include <mutex>
#include <random>

namespace Platform {

namespace {

struct Generator {
    std::mutex mutex;
    std::mt19937 engine{std::random_device{}()};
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
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(generator.engine);
}

}  // namespace Platform
