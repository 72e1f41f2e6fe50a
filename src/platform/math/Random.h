#pragma once
// The engine's shared random generator. Every user draws from the same sequence, so one draw
// advances it for all. Safe to call from any thread.

#include <cstdint>

namespace Platform {

class Random {
public:
    // Restarts the sequence from seed, so a test can replay it.
    static void InitState(std::uint32_t seed);
    // A uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
};

}  // namespace Platform
