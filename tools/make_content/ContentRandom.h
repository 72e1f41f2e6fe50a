#pragma once
// The generator's random numbers: splitmix64, so that a seed gives the same content on every
// machine and compiler (the standard library's distributions may differ between them).

#include <cstdint>

namespace Spyglade::Tools {

class ContentRandom {
public:
    explicit ContentRandom(std::uint64_t seed) : _state(seed) {}

    std::uint64_t Next();
    // Uniform in [0, 1).
    double Unit();
    // Uniform in [low, high).
    double Range(double low, double high) { return low + (high - low) * Unit(); }
    // Uniform in [low, high], both whole numbers.
    int Between(int low, int high);
    bool Chance(double probability) { return Unit() < probability; }

private:
    std::uint64_t _state;
};

}  // namespace Spyglade::Tools
