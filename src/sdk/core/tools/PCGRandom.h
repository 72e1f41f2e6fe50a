#pragma once
// The SDK's PCG32 generator (64-bit state, XSH-RR output): the same seed and stream give the same
// sequence on every device. Seeded with (seed, sequence) it is the reference generator (seed 42 on
// stream 54 draws 0xa15c02b7, 0x7b47f409, 0xba1d3330 first); the seeds without a stream take the
// default increment 1442695040888963407.
//
//   NextInt (min, max)   min + trunc(output / 4294967295 x |max - min|), in 64 bits: max itself
//                        only from the output 0xFFFFFFFF; max below min counts |max - min| up from
//                        min (NextInt(5, 1) gives 5 to 9), and a sum past the 32-bit range wraps
//   NextUInt (max)       trunc(output / 4294967295 x max)
//   NextPercentage ()    NextInt(0, 10000) / 10000
//
// Not thread-safe: an instance, Default included, is used from one thread at a time.

#include <cstdint>

namespace Velmo::Ostrel::Tools {

class PCGRandom {
public:
    static constexpr std::uint64_t MULTIPLIER = 6364136223846793005ULL;
    static constexpr std::uint64_t DEFAULT_INCREMENT = 1442695040888963407ULL;
    static constexpr double DIVISOR = 4294967295.0;

    // Seeded from the clock and two new GUIDs (GuidBasedSeed), on the default stream.
    PCGRandom();
    // The seed widened with its sign, on the default stream.
    explicit PCGRandom(std::int32_t seed);
    PCGRandom(std::uint64_t seed, std::uint64_t sequence) { Initialize(seed, sequence); }

    // The shared instance, made on first use.
    static PCGRandom& Default();
    // (tick count XOR a GUID's hash) in the high half, OR the same again widened with its sign.
    static std::uint64_t GuidBasedSeed();

    void Initialize(std::uint64_t seed, std::uint64_t initSequence);
    std::uint32_t NextUInt32() {
        const std::uint64_t x = state;
        state = x * MULTIPLIER + increment;
        const auto xorShifted = static_cast<std::uint32_t>(((x >> 18) ^ x) >> 27);
        const auto rotation = static_cast<std::uint32_t>(x >> 59);
        return (xorShifted >> rotation) | (xorShifted << ((32 - rotation) & 31));
    }
    std::int32_t NextInt(std::int32_t min, std::int32_t max);
    std::uint32_t NextUInt(std::uint32_t max);
    float NextPercentage();

    std::uint64_t state = 0;
    std::uint64_t increment = 0;

private:
    // Seeding on the default stream: state = s x MULTIPLIER + (DEFAULT_INCREMENT x (MULTIPLIER + 1)).
    void SeedDefaultStream(std::uint64_t seed);
};

}  // namespace Velmo::Ostrel::Tools
