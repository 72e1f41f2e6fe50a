/*
 * Both GetHash overloads hand a draw function to Drawn, which calls it once per character and
 * appends the ALPHABET letter at that index.
 */
#include "sdk/core/tools/OstrelRandom.h"

#include "platform/lang/PseudoRandom.h"
#include "platform/math/Random.h"

namespace Velmo::Ostrel::Tools {

namespace {
template <typename Draw>
std::string Drawn(int length, Draw draw) {
    std::string text;
    if (length <= 0) return text;
    text.reserve(static_cast<std::size_t>(length));
    // The index is not checked here, so draw must return 0 to 15; a draw of 6 adds "0".
    for (int i = 0; i < length; ++i) text += OstrelRandom::ALPHABET[static_cast<std::size_t>(draw())];
    return text;
}
}  // namespace

std::string OstrelRandom::GetHash(int length) {
    return Drawn(length, [] { return Platform::Random::Range(0, static_cast<int>(ALPHABET.size())); });
}

std::string OstrelRandom::GetHash(int length, int seed) {
    // A negative seed wraps to unsigned: -1 seeds with 4294967295.
    Platform::PseudoRandom random(static_cast<std::uint32_t>(seed));
    return Drawn(length, [&random] { return random.Next(static_cast<int>(ALPHABET.size())); });
}

}  // namespace Velmo::Ostrel::Tools
