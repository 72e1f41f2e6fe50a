/*
 * Seeds a 64-bit generator and scales its 32-bit outputs into ranges. The constructors and
 * Initialize set state and increment together; NextInt and NextUInt then take one NextUInt32
 * output a call, and NextPercentage goes through NextInt. Each draw advances state, so the order
 * of calls decides which value a caller gets.
 */
#include "sdk/core/tools/PCGRandom.h"

#include <chrono>
#include <cstdlib>

#include "platform/lang/Guid.h"
#include "platform/lang/StableHash.h"

namespace Velmo::Ostrel::Tools {

namespace {
// The system's millisecond tick count, as a 32-bit value.
std::int32_t TickCount() {
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    // Keeping the low 32 bits makes the count wrap after 2^32 ms, about 49.7 days.
    return static_cast<std::int32_t>(
        static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(since).count()));
}

std::int32_t GuidHash() {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(Platform::StableHash(Platform::Guid::NewGuid().ToString())));
}
}  // namespace

PCGRandom::PCGRandom() { SeedDefaultStream(GuidBasedSeed()); }

PCGRandom::PCGRandom(std::int32_t seed) { SeedDefaultStream(static_cast<std::uint64_t>(static_cast<std::int64_t>(seed))); }

PCGRandom& PCGRandom::Default() {
    static PCGRandom instance;
    return instance;
}

std::uint64_t PCGRandom::GuidBasedSeed() {
    const std::int32_t high = TickCount() ^ GuidHash();
    const std::int32_t low = TickCount() ^ GuidHash();
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(high)) << 32) |
           static_cast<std::uint64_t>(static_cast<std::int64_t>(low));
}

void PCGRandom::Initialize(std::uint64_t seed, std::uint64_t initSequence) {
    // Doubling and adding 1 keeps the increment odd, which the full 2^64 period needs; sequence 54
    // gives 109.
    increment = initSequence * 2 + 1;
    state = (increment + seed) * MULTIPLIER + increment;
}

void PCGRandom::SeedDefaultStream(std::uint64_t seed) {
    increment = DEFAULT_INCREMENT;
    state = (increment + seed) * MULTIPLIER + increment;
}

std::int32_t PCGRandom::NextInt(std::int32_t min, std::int32_t max) {
    // In 64 bits: |max - min| of the widest range is 2^32 - 1, past any 32-bit value.
    const std::int64_t range = std::llabs(static_cast<std::int64_t>(max) - min);
    // NextInt(0, 10) on output 0x80000000 scales to just above 5 and is cut to 5. Equal bounds
    // give min but still use up one output.
    const auto offset = static_cast<std::int64_t>(NextUInt32() / DIVISOR * static_cast<double>(range));
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(min + offset)));
}

std::uint32_t PCGRandom::NextUInt(std::uint32_t max) {
    return static_cast<std::uint32_t>(NextUInt32() / DIVISOR * static_cast<double>(max));
}

float PCGRandom::NextPercentage() { return static_cast<float>(NextInt(0, 10000)) / 10000.0f; }

}  // namespace Velmo::Ostrel::Tools
