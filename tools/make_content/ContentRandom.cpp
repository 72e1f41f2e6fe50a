/*
 * Advances one 64-bit state and scrambles a copy of it; Unit and Between each use up one step, so
 * the order of calls decides every later value.
 */
#include "make_content/ContentRandom.h"

namespace Spyglade::Tools {

std::uint64_t ContentRandom::Next() {
    std::uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Keeps the top 53 bits, which a double holds exactly, so the result stays below 1.
double ContentRandom::Unit() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }

int ContentRandom::Between(int low, int high) {
    const auto span = static_cast<std::uint64_t>(high - low) + 1;
    return low + static_cast<int>(Next() % span);
}

}  // namespace Spyglade::Tools
