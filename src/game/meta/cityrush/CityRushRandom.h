#pragma once
// The rivals' generator: Knuth's subtractive generator (the ran3 form), so that a race instance,
// stage and try always give the same field again, on every device and after a restart. Holds
// its 56-entry table in place: seeding and drawing allocate nothing. Not for anything that needs
// good randomness.

#include <array>
#include <cstdint>

namespace ZuvodoRazidav::Meta::CityRush {

class CityRushRandom {
public:
    static constexpr std::int32_t MBIG = 2147483647;
    static constexpr std::int32_t MSEED = 161803398;

    explicit CityRushRandom(std::int32_t seed);

    // A draw in [0, MBIG).
    std::int32_t InternalSample();
    // A draw in [0, 1).
    double Sample() { return InternalSample() * (1.0 / MBIG); }
    // A whole number in [min, max) (min when they are equal); min above max throws
    // ArgumentOutOfRangeException.
    int Next(int min, int max);

    // The rivals' seed of a race instance, stage and stored try count, the products and the XOR
    // wrapping in 32 bits.
    static std::int32_t SeedFor(int eventInstanceIndex, int stageIndex, int storedTryCount);

private:
    std::array<std::int32_t, 56> _seedArray{};
    int _inext = 0;
    int _inextp = 21;
};

}  // namespace ZuvodoRazidav::Meta::CityRush
