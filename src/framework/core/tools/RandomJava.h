#pragma once
// The 48-bit linear congruential generator the Java platform documents for java.util.Random, for
// sequences that must match that platform's for the same seed. Not thread-safe.

#include <cstdint>

namespace Velmo::Tamber::Tools {

class RandomJava {
public:
    static constexpr std::uint64_t MULTIPLIER = 25214903917ULL;
    static constexpr std::uint64_t ADDEND = 11;
    static constexpr std::uint64_t MASK = (1ULL << 48) - 1;

    explicit RandomJava(std::uint64_t seed);

    // From 0 up to but not including n; ArgumentException "n must be positive" for n below 1.
    std::int32_t NextInt(std::int32_t n);

private:
    // The next `bits` high bits of the state.
    std::uint32_t Next(int bits);

    std::uint64_t _seed;
};

}  // namespace Velmo::Tamber::Tools
