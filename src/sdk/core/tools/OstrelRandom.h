#pragma once
// Random texts over the hex alphabet "abcdef0123456789".

#include <cstdint>
#include <string>
#include <string_view>

namespace Velmo::Ostrel::Tools {

class OstrelRandom {
public:
    static constexpr std::string_view ALPHABET = "abcdef0123456789";

    OstrelRandom() = delete;

    // Drawn from the engine's shared random generator; a length of 0 or less gives "".
    static std::string GetHash(int length);
    // Drawn from a new generator of that seed: the same seed gives the same text.
    static std::string GetHash(int length, int seed);
};

}  // namespace Velmo::Ostrel::Tools
