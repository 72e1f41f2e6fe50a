#pragma once
// A pseudo-random generator of its own, each instance its own sequence (unlike the engine's
// shared Random). Made without a seed, it takes one from the process's seed source: fresh entropy
// normally, a fixed sequence once a test has called SetSeedForTests, so that code which makes its
// own unseeded generator can be replayed. Made with a seed, it replays that sequence. An instance
// is used on one thread; the seed source may be read from any.

#include <cstdint>
#include <optional>
#include <random>

namespace Platform {

class PseudoRandom {
public:
    PseudoRandom();
    explicit PseudoRandom(std::uint32_t seed) : _engine(seed) {}

    // A uniform integer in [0, 2^31 - 1).
    int Next();
    // A uniform integer in [0, maxExclusive); 0 when maxExclusive is 0 or less.
    int Next(int maxExclusive);
    // A uniform double in [0, 1).
    double NextDouble();

    // From now on each unseeded generator is seeded from a sequence that starts at this seed;
    // nullopt goes back to fresh entropy.
    static void SetSeedForTests(std::optional<std::uint32_t> seed);

private:
    static std::uint32_t NextUnseededSeed();

    std::mt19937 _engine;
};

}  // namespace Platform
