/*
 * Turns a seed and a stream number into repeatable 32-bit outputs and scales them into ranges.
 * Every constructor ends in Initialize, which sets both state words before the first draw. Each
 * draw, ranged ones included, takes exactly one output from NextUInt32, so the order of calls
 * decides which value a caller gets.
 */
#include "framework/core/tools/PCGRandom.h"

#include <chrono>

#include "platform/lang/Guid.h"
#include "platform/lang/StableHash.h"

namespace Velmo::Tamber::Tools {

namespace {
// The system's millisecond tick count, as a 32-bit value.
std::uint32_t TickCount() {
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}

std::uint32_t GuidHash() {
    return static_cast<std::uint32_t>(Platform::StableHash(Platform::Guid::NewGuid().ToString()));
}
}  // namespace

PCGRandom::PCGRandom() : PCGRandom(GuidBasedSeed(), SHIFTED_INCREMENT) {}

PCGRandom::PCGRandom(std::int32_t seed)
    : PCGRandom(static_cast<std::uint64_t>(static_cast<std::int64_t>(seed)), SHIFTED_INCREMENT) {}

PCGRandom::PCGRandom(std::uint64_t seed, std::uint64_t sequence) { Initialize(seed, sequence); }

PCGRandom& PCGRandom::Default() {
    static PCGRandom instance;
    return instance;
}

std::uint64_t PCGRandom::GuidBasedSeed() {
    const std::uint32_t high = TickCount() ^ GuidHash();
    const std::uint32_t low = TickCount() ^ GuidHash();
    return (static_cast<std::uint64_t>(high) << 32) | low;
}

void PCGRandom::Initialize(std::uint64_t seed, std::uint64_t initSequence) {
    // An odd increment, with this multiplier, gives the full period of 2^64 states.
    _increment = initSequence * 2 + 1;
    // Two advances from state 0 folded into one: the first leaves just the increment, and the seed
    // is added before the second.
    _state = (_increment + seed) * MULTIPLIER + _increment;
}

std::uint32_t PCGRandom::NextUInt32() {
    const std::uint64_t old = _state;
    _state = old * MULTIPLIER + _increment;
    const auto xorShifted = static_cast<std::uint32_t>(((old >> 18) ^ old) >> 27);
    const auto rotation = static_cast<std::uint32_t>(old >> 59);
    // The mask keeps a rotation of 0 from shifting by 32, which is undefined.
    return (xorShifted >> rotation) | (xorShifted << ((32 - rotation) & 31));
}

std::int32_t PCGRandom::NextInt(std::int32_t min, std::int32_t max) {
    // 64 bits hold the widest distance, 4294967295, without overflow.
    const std::int64_t distance = static_cast<std::int64_t>(max) - min;
    const auto span = static_cast<std::uint32_t>(distance < 0 ? -distance : distance);
    // With span 10, output 2147483648 scales to just over 5 and is cut to 5.
    auto offset = static_cast<std::uint32_t>(NextUInt32() * NORMALIZER_CONSTANT * span);
    // Only the output 4294967295 scales to the span itself; it takes the last value below it.
    if (offset == span && span > 0) --offset;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(min) + offset);
}

std::uint32_t PCGRandom::NextUInt(std::uint32_t max) {
    return static_cast<std::uint32_t>(NextUInt32() * NORMALIZER_CONSTANT * max);
}

float PCGRandom::NextPercentage() {
    return static_cast<float>(NextInt(0, PERCENTAGE_RESOLUTION)) / static_cast<float>(PERCENTAGE_RESOLUTION);
}

}  // namespace Velmo::Tamber::Tools
