#include "framework/core/tools/RandomJava.h"

#include "platform/object/Exceptions.h"

namespace Velmo::Tamber::Tools {

RandomJava::RandomJava(std::uint64_t seed) : _seed((seed & MASK) ^ MULTIPLIER) {}

std::uint32_t RandomJava::Next(int bits) {
    _seed = (_seed * MULTIPLIER + ADDEND) & MASK;
    return static_cast<std::uint32_t>(_seed >> (48 - bits));
}

std::int32_t RandomJava::NextInt(std::int32_t n) {
    if (n < 1) throw Platform::ArgumentException("n must be positive");
    if ((n & -n) == n) return static_cast<std::int32_t>((static_cast<std::int64_t>(n) * Next(31)) >> 31);
    std::int32_t bits = 0;
    std::int32_t value = 0;
    do {
        bits = static_cast<std::int32_t>(Next(31));
        value = bits % n;
        // The sum wraps as a 32-bit one: a negative one marks a draw from the uneven top range.
    } while (static_cast<std::int32_t>(static_cast<std::uint32_t>(bits) - static_cast<std::uint32_t>(value) +
                                       static_cast<std::uint32_t>(n - 1)) < 0);
    return value;
}

}  // namespace Velmo::Tamber::Tools
