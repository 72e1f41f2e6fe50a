#pragma once
// The PCG32 generator (64-bit state, XSH-RR output): the same seed gives the same sequence on every
// device. Seeded with (seed, sequence) it is the reference generator; the constructors without a
// sequence take the default stream, whose state is seed x MULTIPLIER + 1876011003808476466.
//
//   NextInt (min, max)    from min up to but not including max (max below min: the distance
//                         |max - min| counted up from min; min equal to max: min)
//   NextUInt (max)        from 0 to max, max itself only from the output 4294967295
//   NextPercentage ()     0 to 0.9999 in steps of 0.0001
//
// Not thread-safe: an instance, Default included, is used from one thread at a time.

#include <cstdint>

namespace Velmo::Tamber::Tools {

class PCGRandom {
public:
    static constexpr std::uint64_t SHIFTED_INCREMENT = 721347520444481703ULL;
    static constexpr std::uint64_t MULTIPLIER = 6364136223846793005ULL;
    // 1 / (2^32 - 1), so that the largest output scales to the whole span.
    static constexpr double NORMALIZER_CONSTANT = 2.3283064370807974e-10;
    static constexpr int PERCENTAGE_RESOLUTION = 10000;

    // Seeded from the clock and two random GUIDs (GuidBasedSeed).
    PCGRandom();
    // The seed widened with its sign.
    explicit PCGRandom(std::int32_t seed);
    PCGRandom(std::uint64_t seed, std::uint64_t sequence);

    // The shared instance, made on first use.
    static PCGRandom& Default();
    static std::uint64_t GuidBasedSeed();

    std::int32_t NextInt(std::int32_t min, std::int32_t max);
    std::uint32_t NextUInt(std::uint32_t max);
    float NextPercentage();
    // The next raw output.
    std::uint32_t NextUInt32();

private:
    void Initialize(std::uint64_t seed, std::uint64_t initSequence);

    std::uint64_t _state = 0;
    std::uint64_t _increment = 0;
};

}  // namespace Velmo::Tamber::Tools
